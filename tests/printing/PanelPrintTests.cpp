/*
 * Presses the panel's print button and checks the calls a recording printer receives, along with
 * any message shown. The cases follow a job from its start: nothing ticked, the paper, copies and
 * font it begins with, copy counts that are refused, the drawing itself, and a printer that fails
 * to begin. Tests that expect output tick block 4 first, since without a ticked block no call is
 * made.
 */
#include "PanelFixture.h"

#include <QRegularExpression>

// What the recording printer received, without the drawing: begin, fonts and end.
static QStringList setUpOf(const QStringList& calls)
{
    QStringList kept;
    for (const QString& c : calls)
        if (!c.startsWith("text") && !c.startsWith("box") && !c.startsWith("line"))
            kept << c;
    return kept;
}

TEST_F(PanelFixture, WithNoBlockTickedNothingReachesThePrinter)
{
    openPanel();
    pressButton(2);
    EXPECT_TRUE(printer.calls.isEmpty());
}

// The begin line holds the paper size, the orientation and the copies. The size stays upright in
// landscape: A5 turned is still 148x210mm, with orientation 1. A count of 0 or an empty box prints
// one copy, and 32767 is the largest count accepted.
TEST_F(PanelFixture, ThePrinterGetsThePaperOrientationCopiesAndFontOfThePanel)
{
    openPanel();
    tick(panel->列印勾選(4));
    const struct {
        int paper, orientation;
        QString copies, size;
        QStringList expected;
    } cases[] = {
        {0, 0, "1", "11", {"begin 210x297mm 0 1", "font 細明體 11 0", "end"}},
        {1, 1, "3", "9", {"begin 148x210mm 1 3", "font 細明體 9 0", "end"}},
        {2, 0, "0", "18", {"begin 182x257mm 0 1", "font 細明體 18 0", "end"}},
        {0, 1, "", "10", {"begin 210x297mm 1 1", "font 細明體 10 0", "end"}},
        {0, 0, "12", "11", {"begin 210x297mm 0 12", "font 細明體 11 0", "end"}},
        {0, 0, "32767", "11", {"begin 210x297mm 0 32767", "font 細明體 11 0", "end"}},
    };
    // One panel serves all the cases, so each sets paper, orientation, copies and size anew, and
    // the recorded calls are cleared just before the press.
    for (const auto& c : cases) {
        choose(c.paper, c.orientation);
        panel->列印份數->setTextValue(c.copies);
        panel->文字大小->setListIndex(panel->文字大小->findText(c.size));
        printer.calls.clear();
        pressButton(2);
        EXPECT_EQ(setUpOf(printer.calls), c.expected) << c.paper << c.orientation << c.copies.toStdString();
    }
}

// However the count reached the box, one the printer cannot take prints nothing and says why.
TEST_F(PanelFixture, ACountOfCopiesThePrinterCannotTakeIsRefusedWithAMessage)
{
    openPanel();
    tick(panel->列印勾選(4));
    // 32768 is the first count past the limit; the 400 digits are too long for any built-in
    // integer type, so converting them must fail cleanly too.
    for (const QString& copies : {QStringLiteral("32768"), QStringLiteral("40000"), QString(400, u'9')}) {
        panel->列印份數->setTextValue(copies);
        printer.calls.clear();
        messages.texts.clear();
        pressButton(2);
        EXPECT_TRUE(printer.calls.isEmpty()) << copies.size();
        EXPECT_EQ(messages.texts, QStringList({"列印份數太多，印表機最多只能接受 32767 份，這次沒有列印。"}));
    }
}

TEST_F(PanelFixture, ThePrinterGetsTheTextsAndBoxesOfThePreviewAtTheSamePlaces)
{
    openPanel();
    tick(panel->列印勾選(4));
    // Anchor 3 carries block 4. Moving it 40 by 100 pixels, which is 600 by 1500 twips, shows that
    // the printout follows the anchor and not a default position.
    drag(3, QPoint(0, 0), QPoint(40, 100));
    pressButton(2);

    // The preview's steps are rewritten in the printer's own wording, so comparing the lists
    // checks texts, coordinates and order at once.
    QStringList previewed;
    for (const DrawStep& s : panel->Picture2->drawing()) {
        if (s.kind == DrawStep::Text)
            previewed << QStringLiteral("text %1 %2 %3").arg(s.x1).arg(s.y1).arg(s.text);
        else
            previewed << QStringLiteral("box %1 %2 %3 %4").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2);
    }
    QStringList printed = printer.calls.filter(QRegularExpression("^(text|box) "));
    EXPECT_EQ(previewed.size(), 10); // five cells, each a text and its box
    EXPECT_EQ(printed, previewed);
    // Printing leaves the page as it was.
    EXPECT_EQ(panel->Picture2->drawing().size(), 10u);
}

TEST_F(PanelFixture, WithoutAPrinterPrintingSaysSoOnceAndLeavesThePanelAsItWas)
{
    // Makes the printer's begin fail. The attempt is still recorded, which is why one call is
    // expected below and not none.
    printer.succeed = false;
    openPanel();
    tick(panel->列印勾選(4));
    tick(panel->紙張大小(1));
    panel->列印份數->setTextValue(QStringLiteral("3"));
    const float panelWidth = panel->列印範圍->width();
    const auto page = panel->Picture2->drawing().size();
    pressButton(2);
    ASSERT_FALSE(printer.calls.isEmpty());
    EXPECT_TRUE(printer.calls.front().startsWith("begin"));
    EXPECT_EQ(printer.calls.size(), 1); // one attempt, no drawing, no end
    EXPECT_EQ(messages.texts, QStringList({"沒有可以使用的印表機，這次沒有列印。"}));
    EXPECT_EQ(messages.titles, QStringList({"開店成本分析"}));

    EXPECT_FLOAT_EQ(panel->列印範圍->width(), panelWidth);
    EXPECT_TRUE(panel->選項欄(3)->visible());
    EXPECT_FALSE(panel->列印功能(0)->visible());
    EXPECT_TRUE(panel->Picture2->visible());
    EXPECT_EQ(panel->Picture2->drawing().size(), page);
    EXPECT_TRUE(panel->紙張大小(1)->value());
    EXPECT_EQ(panel->列印份數->textValue(), QStringLiteral("3"));

    // A printer found again prints, and says nothing.
    printer.succeed = true;
    // The messages are left uncleared on purpose: a size still at 1 after this press proves that
    // the successful print added none.
    printer.calls.clear();
    pressButton(2);
    EXPECT_EQ(printer.calls.last(), QStringLiteral("end"));
    EXPECT_EQ(messages.texts.size(), 1);
}
