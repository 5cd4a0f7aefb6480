/*
 * Drives the printing panel's option controls and reads the result back from those controls and
 * from the drawing recorded by Picture2. PanelFixture supplies the panel and the helpers that
 * press, tick, type and drag. The redraw tests first put a red box on the page: a redraw wipes it,
 * so a mark left behind shows that the choice had no effect.
 */
#include "PanelFixture.h"

#include <QLineEdit>

TEST_F(PanelFixture, TheCopyButtonsCountUpWithoutLimitAndNeverBelowOne)
{
    // Button 0 adds and button 1 subtracts. An empty box counts as nought going up, giving 1, and
    // stays empty going down; 32767 goes on to 32768, so the count is not held to 16 bits.
    const struct {
        QString before;
        int button;
        QString after;
    } cases[] = {
        {"1", 1, "1"}, {"1", 0, "2"}, {"9", 0, "10"}, {"", 0, "1"},
        {"", 1, ""},   {"0", 1, "0"}, {"3", 1, "2"},  {"32767", 0, "32768"},
    };
    for (const auto& c : cases) {
        panel->列印份數->setTextValue(c.before);
        panel->份數按鈕(c.button)->press();
        EXPECT_EQ(panel->列印份數->textValue(), c.after) << c.before.toStdString() << " button " << c.button;
    }
}

TEST_F(PanelFixture, OnlyDigitsAndTheEditingKeysReachTheCopiesBox)
{
    openPanel();
    pressButton(1);
    TextBox* copies = panel->列印份數;
    copies->setTextValue("1");
    copies->setCursorPosition(1);
    // Of the four keys only the 2 gets through, landing behind the 1 because the cursor was put
    // there.
    type(copies, "a.-2");
    EXPECT_EQ(copies->textValue(), "12");
    QTest::keyClick(copies, Qt::Key_Backspace);
    EXPECT_EQ(copies->textValue(), "1");
    // A paste of anything but digits is refused whole.
    copies->selectAll();
    copies->insert("1a");
    EXPECT_EQ(copies->textValue(), "1");
}

TEST_F(PanelFixture, TheTextSizeListTakesNoTypingAndAChoiceRedraws)
{
    openPanel();
    ComboBox* size = panel->文字大小;
    EXPECT_EQ(size->textValue(), "11");
    ASSERT_EQ(size->lineCount(), 7);
    type(size->lineEdit(), "9x");
    QTest::keyClick(size->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(size->textValue(), "11");

    // No block is ticked here, so a redraw leaves the page empty.
    panel->Picture2->drawBox(0, 0, 100, 100, Qt::red);
    size->setListIndex(4);
    EXPECT_EQ(size->textValue(), "14");
    EXPECT_TRUE(panel->Picture2->drawing().empty());
}

TEST_F(PanelFixture, EachCheckBoxRedrawsThePage)
{
    openPanel();
    for (int k = 0; k <= 4; ++k) {
        panel->Picture2->drawBox(0, 0, 100, 100, Qt::red);
        tick(panel->列印勾選(k));
        EXPECT_TRUE(panel->列印勾選(k)->value());
        for (const DrawStep& s : panel->Picture2->drawing())
            EXPECT_NE(s.color, QColor(Qt::red)) << k;
        // Unticking means the next pass again tests one box by itself, and leaves the page empty
        // after the last pass.
        tick(panel->列印勾選(k));
    }
    EXPECT_TRUE(panel->Picture2->drawing().empty());
}

TEST_F(PanelFixture, TheSummaryBlockStandsAtItsAnchorInTheChosenSizeAndInBlack)
{
    openPanel();
    tick(panel->列印勾選(4));
    const std::vector<DrawStep>& steps = panel->Picture2->drawing();
    ASSERT_FALSE(steps.empty());
    const DrawStep& first = steps.front();
    ASSERT_EQ(first.kind, DrawStep::Text);
    EXPECT_EQ(first.text, "預估投資金額0");
    EXPECT_FLOAT_EQ(first.x1, 1200 + 90);
    EXPECT_FLOAT_EQ(first.y1, 3240 + 45);
    EXPECT_EQ(QFontInfo(first.font).family(), QFontInfo(QFont("細明體")).family());
    EXPECT_DOUBLE_EQ(first.font.pointSizeF(), 11);
    for (const DrawStep& s : steps)
        EXPECT_EQ(s.color, QColor(Qt::black));

    // A pixel is 15 twips, so 20 by 10 pixels move the block by 300 and 150. The redraw can
    // invalidate first, which is why the front step is fetched anew from steps.
    drag(3, QPoint(0, 0), QPoint(20, 10));
    panel->文字大小->setListIndex(6);
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.front().x1, 1200 + 300 + 90);
    EXPECT_FLOAT_EQ(steps.front().y1, 3240 + 150 + 45);
    EXPECT_DOUBLE_EQ(steps.front().font.pointSizeF(), 18);
}
