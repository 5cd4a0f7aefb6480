/*
 * Loads saved analyses through the start screen and checks what reaches the labels, tick boxes,
 * frames and stored tables. Each test writes the record file, opens the window and then picks a
 * name from the list, so the whole path from file bytes to summary is run. Loading has two stages:
 * the click fills the cells with the saved texts, and the timers that run afterwards bring the
 * calculated figures up to date. loadFromStartScreen does both, while the first test does them
 * apart to see the state in between.
 */
#include "RecordsFixture.h"

#include "Numbers.h"

namespace {

// equipmentRow gives what the screen shows and stored gives what the table holds. The two can
// differ after a load, as 600 and 999 do for the wrench row below.
class LoadTest : public RecordsWindow {
protected:
    QString cell(ControlArray<Label>* cells, int i) const { return cells->at(i)->caption(); }
    QStringList equipmentRow(int k, int n) const
    {
        const Shell::EquipmentRows& r = shell->設備列[k];
        return {r.名稱->at(n)->caption(), r.金額->at(n)->caption(), r.數量->at(n)->caption(), r.共計->at(n)->caption(),
                r.備註->at(n)->caption()};
    }
    QStringList stored(const TextTable* t, int n, int columns) const
    {
        QStringList out;
        for (int c = 0; c < columns; ++c)
            out << t->at(n, c);
        return out;
    }
    int ticked(ControlArray<CheckBox>* boxes, int i) const { return boxes->at(i)->value(); }
};

// Analysis A with every kind of line, between lines of Z that carry the same markers.
QByteArray analysisA()
{
    // A line of Z splits the lines of A into two runs, and one load must collect both. The wrench
    // line saves a total of 999 where 200 × 3 is 600, and the lamp line saves its tick as 1.0,
    // which is stored as 1.
    return recordLines({
        "Z,設備_工具,鋸子,300,1,300,,1",
        "A,基本_場地,店面,15000,500,30000,50000,台北市中山路100號,近捷運,1,0,0",
        "A,基本_電費,3000,100,冷氣,1",
        "Z,基本_電費,9,9,9,1",
        "A,基本_員工,25000,2,50000,54800,1826,兼職,1",
        "A,基本_包吃,80,4800,160,,0",
        "A,設備_工具,電鑽,1500,1,1500,二手,1",
        "A,設備_工具,扳手,200,3,999,,0",
        "A,設備_照明,LED,1200,3,3600,,1.0",
        "A,設備_裝修,壁紙,80,20,1600,,1", // no such marker
        "A,原料_材料,麵粉,50,10,500,中筋,1",
        "A,原料_商品,豆漿,8,10,80,15,70,大杯,1",
        "A,回收期限,500000,3年,6月",
        "Z,回收期限,1,1年,1月",
    });
}

TEST_F(LoadTest, EveryLineOfTheNameFillsItsCellsRowsAndFrames)
{
    writeRecords(analysisA());
    openWindow();
    listSaved();
    ASSERT_EQ(listed(), QStringList({"Z", "A", "Z", "A", "Z"}));
    clickListed(1);
    EXPECT_FALSE(startScreenShown());
    EXPECT_EQ(startTag(), QStringLiteral("1"));
    // Before the timers: the saved texts as they were, the stale total among them.
    EXPECT_EQ(equipmentRow(0, 1), QStringList({"扳手", "200", "3", "999", ""}));
    runTimers();

    const QStringList rent = {"店面", "15000", "500", "30000", "50000", "台北市中山路100號", "近捷運"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(cell(shell->基本租金, i), rent[i]) << i;
    EXPECT_EQ(cell(shell->使用電費, 1), QStringLiteral("3000"));
    EXPECT_EQ(cell(shell->使用電費, 3), QStringLiteral("冷氣"));
    EXPECT_EQ(cell(shell->員工費用, 6), QStringLiteral("54800"));
    EXPECT_EQ(cell(shell->員工費用, 8), QStringLiteral("兼職"));
    // The 基本_包吃 line fills two rows: its first value, 80, goes to cell 4 of the wages row and its
    // second to cell 1 of its own row.
    EXPECT_EQ(cell(shell->員工費用, 4), QStringLiteral("80"));
    EXPECT_EQ(cell(shell->包吃費, 1), QStringLiteral("4800"));
    // The premises line carries the first three ticks (1, 0, 0) and the other six basic lines one
    // each. Rows 4, 7 and 8 have no line in the file and stay 0.
    const int boxes[] = {1, 0, 0, 1, 0, 1, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ticked(shell->基本勾選, i), boxes[i]) << i;
    for (PictureBox* table : {shell->房租表格, shell->水電表格, shell->員工表格}) {
        EXPECT_TRUE(table->visible());
        EXPECT_FLOAT_EQ(table->top(), -10);
    }
    EXPECT_FLOAT_EQ(shell->房租表格->left(), -10);
    EXPECT_FLOAT_EQ(shell->門面窗->height(), shell->房租表格->height());
    EXPECT_FLOAT_EQ(shell->員工窗->width(), shell->員工表格->width());
    EXPECT_FALSE(shell->水電設定->visible());
    EXPECT_FALSE(shell->招聘人員->visible());
    EXPECT_FALSE(shell->門面地址->visible());
    EXPECT_FALSE(shell->門面租金->visible());

    // Z's tools row is not A's; the lines of one category are numbered from 0 in file order.
    EXPECT_EQ(shell->設備明細筆數[0], 2);
    EXPECT_EQ(shell->設備明細筆數[6], 1);
    // The marker is 設備_裝修飾, so the line with 設備_裝修 is passed over and category 1 stays empty.
    EXPECT_EQ(shell->設備明細筆數[1], 0);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(shell->設備說明->at(k)->visible(), k == 0 || k == 6) << k;
    EXPECT_EQ(equipmentRow(0, 0), QStringList({"電鑽", "1500", "1", "1500", "二手"}));
    // After the timers the shown total is 200 × 3 = 600, while the table keeps the saved 999.
    EXPECT_EQ(equipmentRow(0, 1), QStringList({"扳手", "200", "3", "600", ""}));
    EXPECT_EQ(stored(shell->設備明細[0], 1, 6), QStringList({"扳手", "200", "3", "999", "", "0"}));
    EXPECT_EQ(stored(shell->設備明細[6], 0, 6), QStringList({"LED", "1200", "3", "3600", "", "1"}));
    EXPECT_EQ(shell->設備列[0].勾選->at(1)->value(), 0);
    EXPECT_EQ(shell->設備列[6].勾選->at(0)->value(), 1);

    EXPECT_EQ(shell->材料明細筆數, 1);
    EXPECT_EQ(shell->商品明細筆數, 1);
    EXPECT_EQ(stored(shell->材料明細, 0, 6), QStringList({"麵粉", "50", "10", "500", "中筋", "1"}));
    EXPECT_EQ(stored(shell->商品明細, 0, 8), QStringList({"豆漿", "8", "10", "80", "15", "70", "大杯", "1"}));
    EXPECT_EQ(shell->商品備註->at(0)->caption(), QStringLiteral("大杯"));
    EXPECT_TRUE(shell->materials.開頭說明->at(10)->visible());
    EXPECT_TRUE(shell->materials.開頭說明->at(26)->visible());

    EXPECT_EQ(shell->預估金額->textValue(), QStringLiteral("500000"));
    EXPECT_EQ(shell->回收期限->at(0)->textValue(), QStringLiteral("3年"));
    EXPECT_EQ(shell->回收期限->at(1)->textValue(), QStringLiteral("6月"));

    for (PictureBox* frame : {shell->總計框, shell->基本開銷, shell->增加設備框, shell->增加材料框})
        EXPECT_TRUE(frame->visible());
    // The totals and the summary follow: rent, electricity and wages; two ticked equipment rows.
    EXPECT_EQ(shell->基本共計->at(0)->tag(), QStringLiteral("68000"));
    // 1500 + 3600; the unticked wrench row adds nothing.
    EXPECT_EQ(shell->總結說明->at(10)->tag(), QStringLiteral("5100"));
    const double total = 68000 + 5100 + parseLenient(shell->materials.總結說明->at(24)->tag());
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 ") + plainText(total));
    EXPECT_NE(window->summary->成本總計(2)->caption(), QStringLiteral("每月需收入 0"));
    // The basic frame stands right of the tables, the summary bar below the lowest frame.
    const float tablesRight = shell->增加材料框->left() + shell->材料類->left() + shell->材料類->width();
    EXPECT_GT(shell->基本開銷->left(), std::max(tablesRight, shell->設備類->width()));
    EXPECT_GT(shell->總計框->top(), shell->增加材料框->top() + shell->材料類->height());
}

// Equipment rows pile up across the two blocks, so 乙 becomes row 1 after 甲, while single cells
// such as the electricity amount, its tick and the payback texts are overwritten by the later
// line.
TEST_F(LoadTest, TwoBlocksOfOneNameLoadAsOneAnalysisTheLaterLinesWinning)
{
    writeRecords(
        recordLines({"A,基本_電費,3000,100,,1", "A,設備_工具,甲,1,1,1,,1", "A,回收期限,1,1年,月", "B,回收期限,0,年,月",
                     "A,基本_電費,4000,133,,0", "A,設備_工具,乙,2,1,2,,1", "A,回收期限,9,2年,月"}));
    openWindow();
    loadFromStartScreen(QStringLiteral("A"));
    EXPECT_EQ(cell(shell->使用電費, 1), QStringLiteral("4000"));
    EXPECT_EQ(ticked(shell->基本勾選, 3), 0);
    EXPECT_EQ(shell->設備明細筆數[0], 2);
    EXPECT_EQ(equipmentRow(0, 1).first(), QStringLiteral("乙"));
    EXPECT_EQ(shell->預估金額->textValue(), QStringLiteral("9"));
    EXPECT_EQ(shell->回收期限->at(0)->textValue(), QStringLiteral("2年"));
}

TEST_F(LoadTest, ThePaybackLineAloneShowsTheSummaryAndTheBasicFrameOnlyForAnEstimate)
{
    // An estimate of 0 leaves the basic frame closed, although the payback line is there; 500
    // opens it with a monthly total of 0, as no basic line was saved.
    for (const char* estimate : {"0", "500"}) {
        SCOPED_TRACE(estimate);
        writeRecords(recordLines({QStringLiteral("A,回收期限,%1,1年,月").arg(estimate)}));
        openWindow();
        loadFromStartScreen(QStringLiteral("A"));
        EXPECT_TRUE(shell->總計框->visible());
        EXPECT_FLOAT_EQ(shell->總計框->top(), 120);
        const bool opened = QByteArray(estimate) != "0";
        EXPECT_EQ(shell->基本開銷->visible(), opened);
        if (opened) {
            EXPECT_FLOAT_EQ(shell->基本開銷->left(), 240);
            EXPECT_FLOAT_EQ(shell->基本開銷->top(), 720);
            EXPECT_EQ(shell->基本共計->at(0)->caption(), QStringLiteral("每月基本開支 0"));
        }
        EXPECT_FALSE(shell->增加設備框->visible());
        window.reset();
    }
}

TEST_F(LoadTest, TheSummaryBarShowsEvenWithoutAPaybackLine)
{
    // One ticked water line is enough to show the utilities table and to count 300 in the total.
    writeRecords(recordLines({"A,基本_水費,300,10,,1"}));
    openWindow();
    loadFromStartScreen(QStringLiteral("A"));
    EXPECT_TRUE(shell->總計框->visible());
    EXPECT_EQ(cell(shell->使用水費, 1), QStringLiteral("300"));
    EXPECT_TRUE(shell->水電表格->visible());
    EXPECT_FALSE(shell->房租表格->visible());
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 300"));
}

TEST_F(LoadTest, MaterialsWithoutEquipmentKeepTheBasicFrameClearOfTheirTables)
{
    writeRecords(recordLines({"A,原料_商品,豆漿,8,10,80,15,70,,1", "A,回收期限,500,年,月"}));
    openWindow();
    loadFromStartScreen(QStringLiteral("A"));
    EXPECT_TRUE(shell->增加材料框->visible());
    EXPECT_FALSE(shell->增加設備框->visible());
    EXPECT_FALSE(shell->materials.開頭說明->at(10)->visible());
    EXPECT_TRUE(shell->materials.開頭說明->at(20)->visible());
    EXPECT_EQ(shell->材料明細筆數, 0);
    ASSERT_TRUE(shell->基本開銷->visible());
    // The right edge of the materials tables is their frame's left, plus their own left within it,
    // plus their width; the gap of 120 is counted from there.
    EXPECT_GE(shell->基本開銷->left(),
              shell->增加材料框->left() + shell->材料類->left() + shell->材料類->width() + 120);
}

TEST_F(LoadTest, RowsBeyondTheTableAreLeftOut)
{
    QStringList file;
    // Two lines more than the table has rows. Line i fills row i, so the last row holds m1500 and
    // the final two lines are dropped.
    for (int i = 0; i < TextTable::kRowCount + 2; ++i)
        file << QStringLiteral("A,原料_材料,m%1,1,1,1,,1").arg(i);
    writeRecords(recordLines(file));
    openWindow();
    loadFromStartScreen(QStringLiteral("A"));
    EXPECT_EQ(shell->材料明細筆數, TextTable::kRowCount);
    EXPECT_EQ(shell->材料明細->at(TextTable::kLastRow, 0), QStringLiteral("m1500"));
    EXPECT_FALSE(shell->材料名稱->exists(TextTable::kRowCount));
}

} // namespace
