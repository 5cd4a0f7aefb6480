/*
 * Follows equipment rows through their life: picked from the catalogue lists or loaded with a
 * whole analysis, ticked, edited, totalled, laid out and removed. Cell values and ticks reach the
 * document at once, while the totals labels follow when the timers run, so tests call runTimers
 * before they read a new sum. Rows are addressed by category and index; in these tests category 0
 * is tools, 3 chairs, 4 the sign and 6 lighting. Positions are in twips, fifteen to a pixel.
 */
#include "../analysis/AnalysisFixture.h"
#include "EquipmentFixture.h"
#include "InvestmentSummary.h"
#include "Numbers.h"

namespace {

// Tools 1200 x 2, 350 x 1 and 80 x 5 (listed newest first: lines 3, 2, 1), lighting A, B, C
// (lines 3, 2, 1) and one sign.
class Rows : public EquipmentFrame {
protected:
    void SetUp() override
    {
        EquipmentFrame::SetUp();
        // The catalogue is written before the area is opened, so that the lists the picks click on
        // hold these lines.
        writeCatalogue({line("工具用品", "電鑽", "1200", "2", "2400", "二手"),
                        line("工具用品", "鐵鎚", "350", "1", "350"), line("工具用品", "螺絲", "80", "5", "400"),
                        line("照明設備", "A", "100", "1", "100", "a"), line("照明設備", "B", "200", "2", "400", "b"),
                        line("照明設備", "C", "300", "3", "900", "c"), line("招牌宣傳", "招牌", "5000", "1", "5000")});
        openArea();
    }
    void addTools()
    {
        // Going from the last list line up gives rows 0, 1 and 2 in the order of the catalogue:
        // 電鑽, 鐵鎚, 螺絲.
        pick(0, 3);
        pick(0, 2);
        pick(0, 1);
    }
    void addLighting()
    {
        pick(6, 3);
        pick(6, 2);
        pick(6, 1);
    }
};

TEST_F(Rows, TotalsLabelsStartWithTheirInitialTexts)
{
    // Labels 0 to 9 belong to the categories, 10 is the total amount and 11 the total quantity.
    const char* const expected[] = {"工具 0", "裝修 0", "電器 0", "桌椅 0", "招牌 0",     "文具 0",
                                    "照明 0", "機械 0", "清潔 0", "其他 0", "共計金額 0", "共計數量 0"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(total(i), QString::fromUtf8(expected[i])) << i;
}

TEST_F(Rows, PickedEntryBecomesATickedRowWithTheEntrysValues)
{
    pick(0, 0); // the header adds nothing
    EXPECT_EQ(count(0), 0);
    EXPECT_FALSE(e->設備說明(0)->visible());

    pick(0, 3);
    EXPECT_EQ(count(0), 1);
    EXPECT_TRUE(e->設備說明(0)->visible());
    EXPECT_EQ(stored(0, 0), (QStringList{"電鑽", "1200", "2", "2400", "二手", "1"}));
    EXPECT_EQ(row(0, 0), (QStringList{"電鑽", "1200", "2", "2400", "二手"}));
    EXPECT_EQ(e->列[0].勾選(0)->value(), 1);
    EXPECT_EQ(e->列[0].移除(0)->caption(), QStringLiteral("╳"));
    for (auto* c : std::initializer_list<Control*>{e->列[0].名稱(0), e->列[0].勾選(0), e->列[0].移除(0)})
        EXPECT_TRUE(c->visible());
    // An index far past the rows can still be asked for and answers with an invisible control.
    EXPECT_FALSE(e->列[0].名稱.at(2300)->visible());

    // The same line again is one more, equal row.
    pick(0, 3);
    EXPECT_EQ(count(0), 2);
    EXPECT_EQ(row(0, 1), row(0, 0));
}

// Rows whose product or sum a double cannot hold, and a price too long to read: the totals say
// so, and none of them, nor the summary, shows 0.
class HugeRows : public EquipmentFrame {};

TEST_F(HugeRows, TotalsTooLargeToHoldAreNeverShownAsZero)
{
    // A 1 with 308 zeros is 1e308, which a double still holds, the limit being near 1.8e308. Two
    // of them make 2e308, and one times 10 makes 1e309; both are past it.
    const QString e308 = QStringLiteral("1") + QString(308, u'0');
    writeCatalogue({line("工具用品", "甲", e308, "1", "0"), line("工具用品", "乙", e308, "1", "0"),
                    line("工具用品", "丙", e308, "10", "0"),
                    line("工具用品", "丁", QStringLiteral("9") + QString(309, u'9'), "1", "0")});
    openArea();
    for (int l = 1; l <= 4; ++l)
        pick(0, l);
    runTimers();
    // The sum of the first two overflows; the product of the third does; the fourth price is too
    // long to read.
    QStringList totals;
    for (int i = 0; i < 4; ++i)
        totals << row(0, i)[0] + u' ' + row(0, i)[3];
    // Sorting takes the order of the rows out of the check, and the name in front ties each total
    // to its row. The expected list is in the order of the characters' codes.
    totals.sort();
    EXPECT_EQ(totals, (QStringList{QStringLiteral("丁 ") + kTooLarge, QStringLiteral("丙 ") + kTooLarge,
                                   QStringLiteral("乙 ") + e308, QStringLiteral("甲 ") + e308}));
    // A single row without a usable total is enough to make the category, the grand total and the
    // summary say so.
    EXPECT_EQ(total(0), QStringLiteral("工具 ") + kTooLarge);
    EXPECT_EQ(total(10), QStringLiteral("共計金額 ") + kTooLarge);
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 ") + kTooLarge);
}

TEST_F(Rows, TotalsSumTheTickedRowsWithTheirCaptions)
{
    addTools();
    e->列[0].勾選(2)->setValue(0);
    // The tick is stored at once, before any timer has run; the sums below need runTimers.
    EXPECT_EQ(stored(0, 2)[5], QStringLiteral("0"));
    runTimers();
    EXPECT_EQ(row(0, 0)[3], QStringLiteral("2400"));
    EXPECT_EQ(row(0, 1)[3], QStringLiteral("350"));
    EXPECT_EQ(row(0, 2)[3], QStringLiteral("400")); // unticked rows are recomputed too
    // 2400 + 350 = 2750, with the unticked 400 left out. The quantity below counts 2 + 1 = 3 in
    // the same way.
    EXPECT_EQ(total(0), QStringLiteral("工具 2750"));
    EXPECT_EQ(window->document.figures().tables[0].amount, 2750);
    EXPECT_EQ(total(10), QStringLiteral("共計金額 2750"));
    EXPECT_EQ(total(11), QStringLiteral("共計數量 3"));
    EXPECT_EQ(total(4), QStringLiteral("招牌 0"));
    EXPECT_EQ(window->document.figures().tables[6].amount, 0);
    // The summary follows.
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 2750"));

    pick(4, 1);
    // Category 4 reads 招牌 only in its initial text; once it has been totalled the label says 宣傳.
    EXPECT_EQ(total(4), QStringLiteral("宣傳 5000"));
    EXPECT_EQ(total(10), QStringLiteral("共計金額 7750"));
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 7750"));
}

TEST_F(Rows, TotalsBarPairsStandRightOfTheWiderLabelBefore)
{
    addTools();
    const auto* l = &e->總結說明;
    for (int i = 2; i < 12; i += 2) {
        const int up = i == 10 ? 8 : i - 2, down = up + 1;
        // The two labels of a pair share a left edge, so the wider one also ends farther right,
        // and its right end is what the next pair keeps 120 away from.
        const float wider = (*l)(up)->width() > (*l)(down)->width() ? (*l)(up)->left() + (*l)(up)->width()
                                                                    : (*l)(down)->left() + (*l)(down)->width();
        EXPECT_FLOAT_EQ((*l)(i)->left(), wider + 120) << i;
        EXPECT_FLOAT_EQ((*l)(i + 1)->left(), (*l)(i)->left()) << i;
    }
    PictureBox* bar = e->共計框(0);
    EXPECT_FLOAT_EQ(bar->width(), (*l)(10)->left() + (*l)(10)->width() + 120);
    EXPECT_FLOAT_EQ(e->結束寬(0)->left(), bar->width() - 60);
    EXPECT_GE(e->設備類->width(), bar->width() + 120);
}

TEST_F(Rows, RowsStackByCategoryUnderTheirHeadings)
{
    // Lighting is picked first, so that the positions show stacking by category number and not by
    // the order of picking.
    pick(6, 3);
    pick(0, 3);
    pick(0, 2);
    // Rows start at 720 and are 210 apart, so row 1 of tools is at 930. After two tools rows
    // lighting begins at 720 + 420 = 1140; the empty categories between take no height. Its one
    // row ends at 1350, and the totals bar stands 120 below, at 1470.
    EXPECT_FLOAT_EQ(e->設備說明(0)->top(), 720);
    EXPECT_FLOAT_EQ(e->列[0].名稱(0)->top(), 720);
    EXPECT_FLOAT_EQ(e->列[0].移除(0)->top(), 745);
    EXPECT_FLOAT_EQ(e->列[0].勾選(1)->top(), 930);
    EXPECT_FLOAT_EQ(e->設備說明(6)->top(), 1140);
    EXPECT_FLOAT_EQ(e->列[6].備註(0)->top(), 1140);
    EXPECT_FLOAT_EQ(e->共計框(0)->top(), 1470);
    EXPECT_FLOAT_EQ(e->設備類->height(), 2085);
}

TEST_F(Rows, RemovalMovesTheRowsBelowUpAndReusesTheHiddenControls)
{
    addLighting();
    // Marks B by its missing tick and C by its changed quantity, so that after the removal each
    // value can be seen to have moved up with its own row.
    e->列[6].勾選(1)->setValue(0);
    window->document.setCell(6, 2, CostColumn::Quantity, QStringLiteral("7")); // as the keypad leaves it
    // Kept to prove below that the control of index 2 is hidden and later used again, not made
    // anew.
    Label* third = e->列[6].名稱(2);
    e->列[6].移除(0)->raiseClick();
    EXPECT_EQ(count(6), 2);
    EXPECT_EQ(row(6, 0)[0], QStringLiteral("B"));
    EXPECT_EQ(e->列[6].勾選(0)->value(), 0);
    EXPECT_EQ(row(6, 1)[0], QStringLiteral("C"));
    EXPECT_EQ(row(6, 1)[2], QStringLiteral("7"));
    EXPECT_EQ(e->列[6].勾選(1)->value(), 1);
    EXPECT_EQ(stored(6, 0), (QStringList{"B", "200", "2", "400", "b", "0"}));
    // The stored total already follows the new quantity: 300 x 7 = 2100, before the timers run.
    EXPECT_EQ(stored(6, 1), (QStringList{"C", "300", "7", "2100", "c", "1"}));
    EXPECT_TRUE(stored(6, 2).isEmpty());
    EXPECT_FALSE(third->visible());
    runTimers();
    // B moved up unticked, so its 400 is not in the sum.
    EXPECT_EQ(total(6), QStringLiteral("照明 2100"));

    pick(6, 3); // A again, into the hidden controls of index 2
    EXPECT_EQ(e->列[6].名稱(2), third);
    EXPECT_TRUE(third->visible());
    EXPECT_EQ(row(6, 2)[0], QStringLiteral("A"));
    EXPECT_EQ(e->列[6].勾選(2)->value(), 1);
}

TEST_F(Rows, RemovingTheLastRowLeavesTheResetText)
{
    addTools();
    pick(6, 1);
    runTimers();
    e->列[6].移除(0)->raiseClick();
    EXPECT_FALSE(e->設備說明(6)->visible());
    // The reset text has a full-width colon and no space, unlike the initial "照明 0". The next run
    // of the totals must leave it standing, hence the second check after the timers.
    EXPECT_EQ(total(6), QStringLiteral("照明：0"));
    runTimers();
    EXPECT_EQ(total(6), QStringLiteral("照明：0"));
    EXPECT_EQ(window->document.figures().tables[6].amount, 0);
    EXPECT_EQ(total(10), QStringLiteral("共計金額 3150"));
    EXPECT_EQ(count(0), 3); // other categories keep their rows
    // The removed lighting row leaves no gap: the bar stands 120 below the three tools rows.
    EXPECT_FLOAT_EQ(e->共計框(0)->top(), 720 + 3 * 210 + 120);

    pick(4, 1);
    e->列[4].移除(0)->raiseClick();
    runTimers();
    EXPECT_EQ(total(4), QStringLiteral("宣傳：0"));
}

TEST_F(Rows, NumericCellsOpenTheKeypad)
{
    addLighting();
    e->列[6].數量(1)->raiseClick();
    // The click empties the cell for the new number.
    EXPECT_EQ(row(6, 1)[2], QString());
    EXPECT_EQ(s->編輯列, 1);
    EXPECT_EQ(s->輸入目標, 6);
    EXPECT_EQ(keypadCalls, 1);
    e->列[6].金額(2)->raiseClick();
    EXPECT_EQ(s->編輯列, 2);
    // The target holds column and category in one number: a quantity is the category itself, 6,
    // and a price is ten more, 16.
    EXPECT_EQ(s->輸入目標, 16);
}

TEST_F(Rows, RemovingARowClosesTheKeypadOpenOnItsTable)
{
    addLighting();
    addTools();
    // A local picture box serves as the keypad. The shell only keeps a pointer to it, which must
    // be set back to null before the box goes out of scope.
    PictureBox keypad(s->限制範圍);
    s->數字框 = &keypad;
    keypad.show();
    s->輸入目標 = 0; // a tools quantity
    e->列[6].移除(0)->raiseClick();
    // Removing a lighting row does not touch a keypad open on tools. isVisibleTo asks whether the
    // box would show with its parent, whether or not the parent is on screen.
    EXPECT_TRUE(keypad.isVisibleTo(s->限制範圍));
    s->輸入目標 = 16; // a lighting price
    e->列[6].移除(0)->raiseClick();
    EXPECT_FALSE(keypad.visible());
    s->數字框 = nullptr;
}

TEST_F(Rows, RemarkEditorWritesTheCellAndTheTableOfItsOwnRow)
{
    addTools();
    Label* cell = e->列[0].備註(1);
    QTest::mouseDClick(cell, Qt::LeftButton);
    TextBox* editor = e->修改設備;
    ASSERT_TRUE(editor->visible());
    // The editor keeps its category in its tag, as text; the row is in 編輯列.
    EXPECT_EQ(editor->tag(), QStringLiteral("0"));
    EXPECT_EQ(s->編輯列, 1);
    // The editor sits 15 inside the cell on the left and right, hence the width less 30. Its
    // height is the row step of 210 less 15.
    EXPECT_FLOAT_EQ(editor->left(), cell->left() + 15);
    EXPECT_FLOAT_EQ(editor->top(), cell->top() + 15);
    EXPECT_FLOAT_EQ(editor->width(), cell->width() - 30);
    EXPECT_FLOAT_EQ(editor->height(), 195);

    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("a,\"b"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // The comma and the quote are dropped while typing, and Ctrl+V leaves the text unchanged.
    EXPECT_EQ(editor->textValue(), QStringLiteral("ab"));
    // Typing reaches the caption and the document straight away, without waiting for Return.
    EXPECT_EQ(cell->caption(), QStringLiteral("ab"));
    EXPECT_EQ(stored(0, 1)[4], QStringLiteral("ab"));

    // A numeric cell clicked meanwhile does not carry the typing off to its row.
    e->列[0].數量(2)->raiseClick();
    // The click on the quantity has moved 編輯列 to row 2, so the editor has to remember its own row
    // to keep writing to row 1.
    QTest::keyClicks(editor, QStringLiteral("c"));
    EXPECT_EQ(cell->caption(), QStringLiteral("abc"));
    EXPECT_EQ(row(0, 2)[4], QString());

    // Emptied first, so that the "1" found after Return can only have been set by closing the
    // editor. The timer is checked before any timers run, while it is still enabled.
    s->格寬自調1->setTag(QString());
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->visible());
    EXPECT_EQ(s->格寬自調1->tag(), QStringLiteral("1"));
    EXPECT_TRUE(s->格寬自調1->enabled());
}

TEST_F(Rows, IncludeBoxesAndThePanelSurfaceCloseTheEditor)
{
    addTools();
    QTest::mouseDClick(e->列[0].備註(0), Qt::LeftButton);
    e->列[0].勾選(1)->setValue(0);
    EXPECT_FALSE(e->修改設備->visible());
    EXPECT_EQ(stored(0, 1)[5], QStringLiteral("0"));
    QTest::mouseDClick(e->列[0].備註(0), Qt::LeftButton);
    // The point lies above the first row, which starts at 720 / 15 = 48 pixels, so the click meets
    // the panel and no cell.
    QTest::mouseClick(e->設備類, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(e->修改設備->visible());
}

TEST_F(Rows, LayoutAndTotalsCoverMoreRowsThanSixteenBitsOfTwips)
{
    // The way a record load brings rows: into the document, the category headed.
    const int n = 200;
    CostRow chair;
    chair.name = QStringLiteral("椅");
    chair.price = QStringLiteral("10");
    chair.quantity = QStringLiteral("1");
    chair.included = true;
    for (int i = 0; i < n; ++i)
        window->document.addRow(3, chair);
    EXPECT_EQ(s->設備明細筆數[3], n);
    e->設備說明(3)->show();
    s->表格排列();
    // Row 199 stands at 720 + 210 x 199 = 42510, past the 32767 that a signed sixteen-bit number
    // can hold.
    EXPECT_FLOAT_EQ(e->列[3].名稱(n - 1)->top(), 720 + 210 * (n - 1));
    EXPECT_FLOAT_EQ(e->共計框(0)->top(), 840 + 210 * n);
    EXPECT_EQ(e->列[3].移除(n - 1)->caption(), QStringLiteral("╳"));
    runTimers();
    EXPECT_EQ(total(3), QStringLiteral("桌椅 2000"));
    EXPECT_EQ(e->列[3].共計(n - 1)->caption(), QStringLiteral("10"));
}

// A whole analysis given to the document, as a record load gives it: each category shows its rows
// as the value holds them, headed, and the totals follow when the timer runs.
TEST_F(Rows, AWholeAnalysisShowsEveryCategorysRows)
{
    Analysis a;
    // The last argument of the second row leaves it unticked.
    a.tables[0] = {costRow("電鑽", "1200", "2"), costRow("扳手", "200", "3", false)};
    a.tables[0][0].remark = QStringLiteral("二手");
    a.tables[6] = {costRow("LED", "1200", "3")};
    window->document.load(a);
    EXPECT_EQ(count(0), 2);
    EXPECT_EQ(count(6), 1);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(e->設備說明(k)->visible(), k == 0 || k == 6) << k;
    // The totals stand as the value was given them (none here) until the totals run.
    EXPECT_EQ(row(0, 0), (QStringList{"電鑽", "1200", "2", "", "二手"}));
    EXPECT_EQ(e->列[0].勾選(0)->value(), 1);
    EXPECT_EQ(e->列[0].勾選(1)->value(), 0);
    EXPECT_TRUE(e->列[6].移除(0)->visible());

    s->表格排列();
    runTimers();
    EXPECT_EQ(row(0, 0), (QStringList{"電鑽", "1200", "2", "2400", "二手"}));
    EXPECT_EQ(row(0, 1), (QStringList{"扳手", "200", "3", "600", ""}));
    // Only 1200 x 2 counts; the unticked row shows its own 600 but adds nothing. With lighting's
    // 3600 the amount comes to 6000.
    EXPECT_EQ(total(0), QStringLiteral("工具 2400"));
    EXPECT_EQ(total(6), QStringLiteral("照明 3600"));
    EXPECT_EQ(total(10), QStringLiteral("共計金額 6000"));
    // An unticked row still takes its place in the layout, so lighting starts two rows down.
    EXPECT_FLOAT_EQ(e->列[6].名稱(0)->top(), 720 + 2 * 210);

    // The rows of the next whole analysis take the controls' places; what it lacks is hidden.
    Analysis b;
    // Category 6 is left empty, so loading must also hide the row and the heading that the first
    // analysis showed there.
    b.tables[0] = {costRow("鐵鎚", "350", "1")};
    window->document.load(b);
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(row(0, 0)[0], QStringLiteral("鐵鎚"));
    EXPECT_FALSE(e->列[0].名稱(1)->visible());
    EXPECT_FALSE(e->列[6].名稱(0)->visible());
    EXPECT_FALSE(e->設備說明(6)->visible());
}

TEST_F(Rows, AFullTableTakesNoFurtherRow)
{
    // The count alone is raised, which spares adding 1501 rows. The pick must then change nothing
    // and show exactly one message.
    s->設備明細筆數[0] = 1501;
    pick(0, 1);
    EXPECT_EQ(s->設備明細筆數[0], 1501);
    EXPECT_FALSE(e->設備說明(0)->visible());
    EXPECT_EQ(messages.texts.size(), 1);
    // No rows stand behind the raised count, so it goes back to 0 before the window is taken down.
    s->設備明細筆數[0] = 0;
}

} // namespace
