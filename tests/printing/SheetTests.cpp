/*
 * Compares the drawing operations recorded for a printed analysis sheet, as strings in whole
 * twips, with positions worked out here separately. A FakeWindow supplies cell texts, ticks and
 * row counts; Drawn passes its analysis and totals through drawSheetBody to a RecordingSurface,
 * and the expected... helpers build the list that should come back. Order matters wherever whole
 * lists are compared. Widths come from the same FakeMeasurer the drawing used, so expectations are
 * built after the draw that sets its text size. SheetTableProcedure drives SheetDrawing directly,
 * without a window.
 */
#include "FakeWindow.h"
#include "RecordingSurface.h"
#include "Sheet.h"
#include "SheetDrawing.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Must spell an operation the way RecordingSurface::drawn() does, since whole strings are
// compared: "text 1000,2000 項目". The text is filled in last, so a %1 inside it would not be taken
// for a place marker.
QString text(int x, int y, const QString& t) { return QString("text %1,%2 %3").arg(x).arg(y).arg(t); }

// A rule is a box without extent in one direction: a vertical rule repeats x, a horizontal one
// repeats y. The summary cells of block 4 use real boxes.
QString box(int x1, int y1, int x2, int y2) { return QString("box %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2); }

using Width = std::function<int(const QString&)>;

// A ruled table as its finished geometry is described: column c's texts at x(c), line r at
// y0 + r × lh, each right rule 60 past the column's widest text, the next column 120 past that rule,
// rules 45 above each line; column by column, then the horizontal rules from the top.
QStringList expectedTable(int x0, int y0, int lh, const QList<QStringList>& lines, int columns, const Width& width)
{
    QStringList out;
    const int count = static_cast<int>(lines.size());
    // The closing rule lies where one more line would have its upper rule: y0 2000 and three lines
    // of 225 give 2000 + 675 - 45 = 2630.
    const int bottom = y0 + count * lh - 45;
    int x = x0;
    int right = x0;
    for (int c = 0; c < columns; ++c) {
        int widest = 0;
        for (int r = 0; r < count; ++r) {
            // value(c) yields an empty text where a row has fewer cells than columns, so a short
            // row still takes its line and records an operation.
            out << text(x, y0 + r * lh, lines[r].value(c));
            widest = std::max(widest, width(lines[r].value(c)));
        }
        right = x + widest + 60;
        // Later columns are bounded on the left by their neighbour's right rule, so the left rule
        // is added once, after the first column's texts and before its right rule.
        if (c == 0)
            out << box(x0 - 90, y0 - 45, x0 - 90, bottom);
        out << box(right, y0 - 45, right, bottom);
        // Texts at 1000 with a widest of 150 put the rule at 1210 and the next column's texts at
        // 1330.
        x = right + 120;
    }
    // These run as far as the last column's right rule, which is known once the column loop is
    // over; count lines need count + 1 of them.
    for (int k = 0; k <= count; ++k)
        out << box(x0 - 90, y0 - 45 + k * lh, right, y0 - 45 + k * lh);
    return out;
}

// Unboxed totals cells on one line, the second line of a pair one font line lower.
QStringList expectedCells(int x0, int y, int fontLine, const QList<QStringList>& cells, const Width& width)
{
    QStringList out;
    int x = x0;
    for (const QStringList& cell : cells) {
        int widest = 0;
        for (int i = 0; i < cell.size(); ++i) {
            // Totals cells line up with the table's left rule, 90 left of x, and not with its
            // texts.
            out << text(x - 90, y + i * fontLine, cell[i]);
            widest = std::max(widest, width(cell[i]));
        }
        // The wider line of a pair sets the step: 420 at x 1000 moves x to 1540, so the next
        // cell's text starts at 1450.
        x += widest + 120;
    }
    return out;
}

// The premises box: drawn lines one under the other, as wide as the widest of the six full texts.
QStringList expectedPremises(int x0, int y0, int lh, const QStringList& drawn, const QStringList& full,
                             const Width& width)
{
    QStringList out;
    const int n = static_cast<int>(drawn.size());
    for (int k = 0; k < n; ++k)
        out << text(x0, y0 + k * lh, drawn[k]);
    // Measured over full instead of drawn, so lines left out by the filter do not make the box
    // narrower.
    int widest = 0;
    for (const QString& t : full)
        widest = std::max(widest, width(t));
    const int right = x0 + widest + 60;
    const int bottom = y0 + n * lh - 45;
    out << box(x0 - 90, y0 - 45, x0 - 90, bottom) << box(right, y0 - 45, right, bottom);
    for (int k = 0; k <= n; ++k)
        out << box(x0 - 90, y0 - 45 + k * lh, right, y0 - 45 + k * lh);
    return out;
}

// A whole analysis on the window: some rows ticked, some not, every kind of cell filled.
FakeWindow fullWindow()
{
    FakeWindow s;
    s.show("房租表格").show("水電表格").show("員工表格");
    const QStringList labels{"項目", "每月租金", "押金", "地址", "電話", "備註", "每天", "轉讓費"};
    for (int i = 0; i < labels.size(); ++i)
        s.set("說明項目A", i, labels[i]);
    // Index 5 is the address, 6 the remark, 7 and 8 the two phones. The sheet prints the phones
    // before the remark, so the expected lines do not follow the order used here.
    const QStringList rent{"店面", "30000", "1000", "60000", "100000", "中山路1號", "轉角", "02-1234", "0912"};
    for (int i = 0; i < rent.size(); ++i)
        s.set("基本租金", i, rent[i]);
    s.tick("基本勾選", 1).tick("基本勾選", 3).tick("基本勾選", 7); // deposit, electricity, dormitory rent
    s.set("使用電費", 1, "3000").set("使用電費", 2, "100").set("使用電費", 3, "夏天較高");
    s.set("使用水費", 1, "600").set("使用水費", 2, "20");
    s.set("員工費用", 1, "28000").set("員工費用", 2, "2").set("員工費用", 3, "56000").set("員工費用", 4, "100");
    s.set("員工費用", 6, "56000").set("員工費用", 7, "1866").set("員工費用", 8, "兩人");
    s.set("包吃費", 1, "6000").set("包吃費", 2, "200");
    s.set("包住費", 1, "9000").set("包住費", 2, "300").set("包住費", 3, "宿舍");
    s.set("住宿開銷", 1, "1500").set("住宿開銷", 2, "50");
    s.set("基本共計", 0, "每月基本開支 100566").set("基本共計", 1, "每天基本開支 3352");

    // Control names are put together from the category prefix and the column title, as in 工具名稱 or
    // 照明金額. The row index i starts again at 0 in each category.
    const auto equipment = [&s](const QString& p, int i, const QStringList& cells, bool ticked) {
        const QStringList columns{"名稱", "金額", "數量", "共計", "備註"};
        for (int c = 0; c < 5; ++c)
            s.set(p + columns[c], i, cells[c]);
        s.tick(p + "勾選", i, ticked);
    };
    // These counts must agree with the rows filled below: two in category 0, one each in 6 and 9.
    // The remaining categories get no rows, so the block is also tried with categories that add no
    // line.
    s.setCount("設備明細筆數", 0, 2).setCount("設備明細筆數", 6, 1).setCount("設備明細筆數", 9, 1);
    equipment("工具", 0, {"鐵鎚", "300", "1", "300", ""}, true);
    equipment("工具", 1, {"扳手", "150", "2", "300", "備用"}, false);
    equipment("照明", 0, {"吊燈", "1200", "3", "3600", "LED"}, true);
    equipment("其他", 0, {"雜項", "50", "4", "200", ""}, false);
    // The totals cover the ticked rows alone: 300 + 3600 = 3900, and 1 + 3 pieces = 4. They are
    // ready-made texts, so the expected cells are the same with and without the filter.
    const QStringList equipmentTotals{"工具 300",  "裝修 0", "電器 0", "桌椅 0", "招牌 0",        "文具 0",
                                      "照明 3600", "機械 0", "清潔 0", "其他 0", "共計金額 3900", "共計數量 4"};
    for (int c = 0; c < 12; ++c)
        s.set("總結說明", c, equipmentTotals[c]);

    s.setCount("材料明細筆數", -1, 2);
    const auto material = [&s](int i, const QStringList& cells, bool ticked) {
        const QStringList columns{"材料名稱", "材料金額", "材料數量", "材料共計", "材料備註"};
        for (int c = 0; c < 5; ++c)
            s.set(columns[c], i, cells[c]);
        s.tick("材料勾選", i, ticked);
    };
    material(0, {"麵粉", "20", "10", "200", ""}, true);
    material(1, {"砂糖", "30", "5", "150", "散裝"}, false);
    s.setCount("商品明細筆數", -1, 2);
    const auto goods = [&s](int i, const QStringList& cells, bool ticked) {
        const QStringList columns{"商品名稱", "商品金額", "商品數量", "商品共計", "商品售價", "商品利潤", "商品備註"};
        for (int c = 0; c < 7; ++c)
            s.set(columns[c], i, cells[c]);
        s.tick("商品勾選", i, ticked);
    };
    // Here the unticked row comes first, while among the materials it comes last, so the filter
    // has to drop a leading row as well as a trailing one.
    goods(0, {"可樂", "15", "24", "360", "25", "240", ""}, false);
    goods(1, {"茶葉蛋", "8", "50", "400", "12", "200", "自製"}, true);
    // Stored from index 20 in the control that also holds the equipment totals at 0 to 11. Seven
    // texts make three pairs and a last cell with a single line.
    const QStringList materialTotals{"材料金額 200", "材料數量 10", "商品金額 400", "商品數量 50",
                                     "共計金額 600", "共計數量 60", "商品利潤 200"};
    for (int c = 0; c < 7; ++c)
        s.set("總結說明", 20 + c, materialTotals[c]);

    s.set("預估金額", "500000").set("回收期限", 0, "2年").set("回收期限", 1, "6月");
    // Index 1 is left unset; the summary block is expected to show 0, 2 and 3.
    s.set("成本總計", 0, "共計投資金額 3900").set("成本總計", 2, "每月需收入 130").set("成本總計", 3, "每天需收入 4");
    return s;
}

// Block b is placed from anchor index b - 1, so 列印勾選[4] goes with anchorLeft[3]; 列印勾選[0] is the
// ticked-rows filter and has no anchor. Texts start 90 right of the anchor and 45 below it, which
// gives 1290 and 285 for the equipment block. The basic block starts another 160 lower.
SheetOptions initialOptions()
{
    SheetOptions o;
    const double left[] = {1920, 1200, 1200, 1200};
    const double top[] = {240, 240, 1680, 3240};
    for (int i = 0; i < 4; ++i) {
        o.anchorLeft[i] = left[i];
        o.anchorTop[i] = top[i];
    }
    return o;
}

// Holds the surface and measurer of one drawing. Recorded operations pile up in the surface, so
// the tests take a new Drawn for each draw.
struct Drawn {
    RecordingSurface surface;
    FakeMeasurer measurer;
    QStringList ops() const { return surface.drawn(); }
    // The function returned asks the measurer at the time of the call, so before draw it would
    // give widths in the wrong text size. It holds this object's address and must not outlive it.
    Width width()
    {
        return [this](const QString& t) { return static_cast<int>(measurer.widthTwips(t)); };
    }
    void draw(const FakeWindow& source, const SheetOptions& options)
    {
        // The window is read again at each draw, so a test can change it between two draws and see
        // the change in the second.
        drawSheetBody(surface, measurer, source.analysis(), source.totals(), options);
    }
};

// ---------------------------------------------------------------------------------------------
// Line height

TEST(SheetLineHeight, TableAndTextsOutsideIt)
{
    // On ties, 13 lies one away from 12 (325) and from 14 (345) and takes 345; 15 takes the 405 of
    // 16 in the same way. The entries " 14 " and "11.0" show that the size is read as a number and
    // not matched as a string.
    const struct {
        const char* size;
        int height;
    } cases[] = {
        {"9", 225},
        {"10", 255},
        {"11", 285},
        {"12", 325},
        {"14", 345},
        {"16", 405},
        {"18", 425},
        {" 14 ", 345},
        {"11.0", 285},
        // not a number: each of the seven tests counts as holding, the last stands
        {"", 425},
        {"abc", 425},
        {"11pt", 425},
        {"inf", 425},
        // numbers the list does not hold: the nearest entry, the taller on a tie
        {"13", 345},
        {"10.5", 285},
        {"8", 225},
        {"0", 225},
        {"-4", 225},
        {"72", 425},
        {"17", 425},
        {"15", 405},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lineHeightFor(c.size), c.height) << c.size;
}

// The size takes two separate paths, to the line height and to the measurer. The first summary
// text is 18 units wide: at size 18 its box ends at 1290 + 18 × 180 + 60 = 4590, at the measurer's
// own 11 it ends at 1290 + 18 × 110 + 60 = 3330, and the height is 425 both times.
TEST(SheetLineHeight, MeasuringFollowsTheSizeOnlyWhenItIsANumber)
{
    FakeWindow source = fullWindow();
    SheetOptions options = initialOptions();
    options.列印勾選[4] = true;

    Drawn big;
    options.文字大小 = "18";
    big.draw(source, options);
    // A single entry shows that the size is set once for the whole draw and not again for each
    // text.
    EXPECT_EQ(big.measurer.sizes, QStringList{"18"});
    EXPECT_TRUE(big.ops().contains(box(1200, 3240, 1290 + 18 * 180 + 60, 3240 + 425)));

    // An empty size sets no size anywhere: the measurer keeps its previous one (11 here).
    Drawn empty;
    options.文字大小 = "";
    empty.draw(source, options);
    EXPECT_TRUE(empty.measurer.sizes.isEmpty());
    EXPECT_TRUE(empty.ops().contains(box(1200, 3240, 1290 + 18 * 110 + 60, 3240 + 425)));
}

// The gap is the line height less 165: an open table leaves y one extra line down, and the table
// after it starts 165 above that. Size 9 gives 225 - 165 = 60, size 18 gives 425 - 165 = 260.
TEST(SheetLineHeight, GapBetweenMaterialsAndGoodsTables)
{
    FakeWindow source;
    SheetOptions options = initialOptions();
    options.列印勾選[3] = true;
    const struct {
        const char* size;
        int gap;
    } cases[] = {{"9", 60}, {"10", 90}, {"11", 120}, {"12", 160}, {"14", 180}, {"16", 240}, {"18", 260}};
    for (const auto& c : cases) {
        Drawn d;
        options.文字大小 = c.size;
        d.draw(source, options);
        const int lh = lineHeightFor(c.size);
        // At size 11 the materials end at 1725 + 285 - 45 = 1965, and the goods begin 120 lower at
        // 2085.
        const int materialsBottom = 1725 + 1 * lh - 45; // header line alone
        const int goodsTop = materialsBottom + c.gap;
        // The goods table's left rule, one line tall because it has no rows either, is enough to
        // fix where that table starts.
        EXPECT_TRUE(d.ops().contains(box(1200, goodsTop, 1200, goodsTop + lh))) << c.size;
    }
}

// ---------------------------------------------------------------------------------------------
// Table procedure

class SheetTableProcedure : public ::testing::Test {
protected:
    RecordingSurface surface;
    FakeMeasurer measurer;
    // Built from the two members above, which must stay declared before it because members are
    // initialised in declaration order.
    SheetDrawing drawing{surface, measurer};
};

// Fixed widths let the positions be followed by hand: the first rule is at 1000 + 150 + 60 = 1210,
// the next texts at 1330, their rule at 1330 + 60 + 60 = 1450. The ending changes nothing that is
// drawn, just where y stands afterwards: 2900 after Open, one line clear of the table, and 2675
// after Closed, directly below it.
TEST_F(SheetTableProcedure, WorkedExampleInExactTwips)
{
    measurer.fixed = {{"項目", 150}, {"每月", 60}, {"每天", 60}, {"備註", 60}, {"電費", 120},
                      {"水費", 90},  {"3", 60},    {"1", 30},    {"", 0}};
    drawing.setLineHeight(225);
    // Run before each of the two draws. Getting the same operations twice shows that startTable
    // begins afresh, since rows left from the first table would add lines to the second.
    const auto collect = [&] {
        drawing.startTable({"項目", "每月", "每天", "備註"});
        drawing.storeRow({"電費", "3", "1", ""});
        drawing.storeRow({"水費", "1", "3", ""});
    };
    collect();
    drawing.drawTable(4, 1000, 2000, SheetDrawing::Ending::Open);
    const QStringList expected{
        text(1000, 2000, "項目"),    text(1000, 2225, "電費"),   text(1000, 2450, "水費"),   box(910, 1955, 910, 2630),
        box(1210, 1955, 1210, 2630), text(1330, 2000, "每月"),   text(1330, 2225, "3"),      text(1330, 2450, "1"),
        box(1450, 1955, 1450, 2630), text(1570, 2000, "每天"),   text(1570, 2225, "1"),      text(1570, 2450, "3"),
        box(1690, 1955, 1690, 2630), text(1810, 2000, "備註"),   text(1810, 2225, ""),       text(1810, 2450, ""),
        box(1930, 1955, 1930, 2630), box(910, 1955, 1930, 1955), box(910, 2180, 1930, 2180), box(910, 2405, 1930, 2405),
        box(910, 2630, 1930, 2630),
    };
    EXPECT_EQ(surface.drawn(), expected);
    EXPECT_EQ(drawing.currentY(), 2000 + 4 * 225);

    surface.ops.clear();
    collect();
    drawing.drawTable(4, 1000, 2000, SheetDrawing::Ending::Closed);
    EXPECT_EQ(surface.drawn(), expected);
    EXPECT_EQ(drawing.currentY(), 2675);
    // x is back at the first column's text position, from which the totals cells below are
    // counted.
    EXPECT_EQ(drawing.currentX(), 1000);

    surface.ops.clear();
    // The wider text is the second line of its pair. If the step went by the first line, the next
    // cell would start at 1000 + 300 + 120 - 90 = 1330 and not at 1450.
    measurer.fixed.insert("金額 9", 300);
    measurer.fixed.insert("數量 12", 420);
    measurer.fixed.insert("利潤 7", 240);
    // With the flag false the second text is not drawn at all and records nothing, unlike an empty
    // table cell, which records an operation with an empty text.
    drawing.drawTotalsCells({{"金額 9", "數量 12", true}, {"利潤 7", "", false}});
    EXPECT_EQ(surface.drawn(), (QStringList{text(910, 2675, "金額 9"), text(910, 2675 + surface.fontLine, "數量 12"),
                                            text(1000 + 420 + 120 - 90, 2675, "利潤 7")}));
    EXPECT_EQ(drawing.currentY(), 2675) << "totals cells leave the line where it was";
}

// The table keeps the header and 599 rows. Later rows just raise the counter, which still decides
// how many lines are ruled: 602 stored rows make 603 lines and 604 horizontal rules, and the
// counter stands at 604, two above the number of rows.
TEST_F(SheetTableProcedure, RowsPast599AreCountedRuledAndEmpty)
{
    drawing.setLineHeight(10); // small enough for 603 lines to stay inside 16 bits
    measurer.fixed = {{"名稱", 100}, {"寬", 9000}};
    drawing.startTable({"名稱"});
    for (int i = 1; i <= 599; ++i)
        drawing.storeRow({QString::number(i)});
    for (int i = 0; i < 3; ++i)
        drawing.storeRow({"寬"}); // not kept: it must neither show nor widen the column
    EXPECT_EQ(drawing.rowCounter(), 604);

    drawing.drawTable(1, 1000, 0, SheetDrawing::Ending::Open);
    QStringList texts;
    int horizontal = 0;
    // The left rule and the top rule both start at 910,-45 and are told apart by the second
    // corner: the left rule returns to x 910, the top rule runs to the right edge.
    for (const QString& op : surface.drawn()) {
        if (op.startsWith("text "))
            texts << op;
        else if (op.startsWith("box 910,") && !op.startsWith("box 910,-45 910,"))
            ++horizontal;
    }
    ASSERT_EQ(texts.size(), 600);
    EXPECT_EQ(texts.last(), text(1000, 599 * 10, "599"));
    EXPECT_EQ(horizontal, 604);
    // If the dropped rows still counted for the width, this rule would be at 1000 + 9000 + 60 =
    // 10060.
    const int right = 1000 + static_cast<int>(measurer.widthTwips("599")) + 60;
    const int bottom = 603 * 10 - 45;
    EXPECT_TRUE(surface.drawn().contains(box(right, -45, right, bottom)));
    EXPECT_TRUE(surface.drawn().contains(box(910, bottom, right, bottom)));
    // Every line past the table still moves the surface to its own place.
    EXPECT_TRUE(surface.ops.contains("y " + QString::number(602 * 10)));
    // The open ending counts the empty lines too: 603 lines and one more, 10 each, make 6040.
    EXPECT_EQ(drawing.currentY(), 604 * 10);
}

// The limit of 599 rows holds for the block as a whole, because the categories share one table.
// Nine categories of 61 rows use up 549, which leaves 50 for the tenth, 9-0 to 9-49.
TEST(SheetEquipmentBlock, RowsPast599OverAllCategoriesAreCountedAndEmpty)
{
    FakeWindow source;
    const QString prefixes[] = {"工具", "裝修", "電器", "桌椅", "宣傳", "文具", "照明", "機械", "清潔", "其他"};
    for (int k = 0; k < 10; ++k) {
        source.setCount("設備明細筆數", k, 61);
        for (int i = 0; i < 61; ++i)
            source.set(prefixes[k] + "名稱", i, QString("%1-%2").arg(k).arg(i));
    }
    source.set("總結說明", 0, "工具 0");
    SheetOptions options = initialOptions();
    options.列印勾選[2] = true;
    options.文字大小 = "9";
    Drawn d;
    d.draw(source, options);
    QStringList names;
    int horizontal = 0;
    // First-column texts start at 1290 and totals cells at 1200, so the totals do not get in among
    // the names. Taking sections from 2 on drops the word "text" and the position, and keeps
    // spaces inside the text itself.
    for (const QString& op : d.ops()) {
        if (op.startsWith("text 1290,"))
            names << op.section(' ', 2, -1);
        else if (op.startsWith("box 1200,") && !op.startsWith("box 1200,240 1200,"))
            ++horizontal;
    }
    ASSERT_EQ(names.size(), 600);
    EXPECT_EQ(names[1], "0-0");
    // Index 0 is the header and 1 to 61 are the first category, so the second one starts at 62.
    EXPECT_EQ(names[62], "1-0");
    EXPECT_EQ(names.last(), "9-49"); // the 599th row; 9-50 to 9-60 take empty lines
    EXPECT_EQ(horizontal, 612);      // 610 data rows and the header
    EXPECT_TRUE(d.ops().filter(" 工具 0").size() == 1) << "the totals cells follow all the same";
}

// A text position moves on when the new value still fits in 16 bits; otherwise the old one stays
// in use. Rule positions are not held to that limit: the first cell's right edge, 32090 + 1980 +
// 60 = 34130, is drawn as it is.
TEST(SheetOverflow, SixteenBitPositionsSkipTheStepThatWouldPass32767)
{
    FakeWindow source = fullWindow();
    SheetOptions options = initialOptions();
    options.文字大小 = "11";

    // The second summary cell's text x would be past 32767: it keeps the first cell's x.
    options.列印勾選[4] = true;
    options.anchorLeft[3] = 32000;
    Drawn wide;
    wide.draw(source, options);
    const int firstRight = 32090 + 18 * 110 + 60;
    EXPECT_EQ(wide.ops().value(0), text(32090, 3285, "預估投資金額500000"));
    EXPECT_EQ(wide.ops().value(1), box(32000, 3240, firstRight, 3525));
    EXPECT_EQ(wide.ops().value(2), text(32090, 3285, "共計投資金額 3900"));
    // This right edge is worked out from the x that stayed, 32090 + 1870 + 60 = 34020, while the
    // left edge is the previous cell's right edge at 34130.
    EXPECT_EQ(wide.ops().value(3), box(firstRight, 3240, 32090 + 17 * 110 + 60, 3525));

    // A table line whose y would pass 32767 stays on the last line that fitted.
    options.列印勾選[4] = false;
    options.列印勾選[3] = true;
    options.anchorTop[2] = 32000;
    options.文字大小 = "18";
    Drawn low;
    low.draw(source, options);
    // 32045 + 425 = 32470 still fits, 32470 + 425 = 32895 does not, so both rows are written at
    // 32470.
    EXPECT_EQ(low.ops().mid(0, 3),
              (QStringList{text(1290, 32045, "製造材料"), text(1290, 32470, "麵粉"), text(1290, 32470, "砂糖")}));
}

// ---------------------------------------------------------------------------------------------
// The blocks at text sizes 9, 11 and 18, with and without the ticked-rows filter

struct BlockCase {
    const char* size;
    // Given by hand instead of through lineHeightFor, so a wrong height shows up in the block
    // tests too.
    int lineHeight;
    bool tickedOnly;
};

// googletest builds a new fixture for each parameter, so window, options and recordings start
// fresh. A test has to call drawBlock before it uses d.width(), because the draw sets the
// measurer's text size.
class SheetBlocks : public ::testing::TestWithParam<BlockCase> {
protected:
    FakeWindow source = fullWindow();
    SheetOptions options = initialOptions();
    Drawn d;

    void drawBlock(int block)
    {
        options.文字大小 = GetParam().size;
        options.列印勾選[0] = GetParam().tickedOnly;
        // block must be 1 to 4; index 0 would overwrite the filter set just above.
        options.列印勾選[block] = true;
        d.draw(source, options);
    }
    int lh() const { return GetParam().lineHeight; }
    bool tickedOnly() const { return GetParam().tickedOnly; }
};

// Follows one running y through the block. Each part leaves y a line further than the line below
// it, and the table after it starts at y - 165. At size 11 without the filter, six premises lines
// from 445 give y = 445 + 7 × 285 = 2440 and a utilities header at 2275.
TEST_P(SheetBlocks, BasicExpenses)
{
    drawBlock(1);
    const int x0 = 1920 + 90;
    const int y0 = 240 + 45 + 160;
    const QStringList full{"項目:店面",      "每月租金:30000   每天:1000", "押金:60000   轉讓費:100000",
                           "地址:中山路1號", "電話:02-1234   0912",        "備註:轉角"};
    QStringList lines = full;
    if (tickedOnly()) {
        // This has to come first: once the rent line is gone, the deposit line has moved from
        // index 2 to 1, where the next statement replaces it.
        lines.removeAt(1);       // rent unticked
        lines[1] = "押金:60000"; // of deposit and fee, only the deposit is ticked
    }
    QStringList expected = expectedPremises(x0, y0, lh(), lines, full, d.width());
    int y = y0 + (static_cast<int>(lines.size()) + 1) * lh();

    QList<QStringList> utilities{{"項目", "每月", "每天", "備註"}, {"電費", "3000", "100", "夏天較高"}};
    if (!tickedOnly())
        utilities.append({"水費", "600", "20", ""});
    expected << expectedTable(x0, y - 165, lh(), utilities, 4, d.width());
    y = y - 165 + (static_cast<int>(utilities.size()) + 1) * lh();

    // The filter does not reach this table. Its row is expected in both modes, although the 員工 row
    // of the costs table further down drops out.
    const QList<QStringList> staff{{"項目", "每月工資", "人數", "共計", "每天伙食"},
                                   {"員工", "28000", "2", "56000", "100"}};
    expected << expectedTable(x0, y - 165, lh(), staff, 5, d.width());
    y = y - 165 + 3 * lh();

    QList<QStringList> costs{{"項目", "每月", "每天", "備註"}};
    if (!tickedOnly())
        costs << QStringList{"員工", "56000", "1866", "兩人"} << QStringList{"伙食", "6000", "200", ""};
    costs << QStringList{"住宿", "9000", "300", "宿舍"};
    if (!tickedOnly())
        costs << QStringList{"開銷", "1500", "50", ""};
    expected << expectedTable(x0, y - 165, lh(), costs, 4, d.width());
    y = y - 165 + (static_cast<int>(costs.size()) + 1) * lh();

    // One line back from where the last table left y, so directly below that table, and in line
    // with its left rule.
    expected << text(x0 - 90, y - lh(), "每月基本開支 100566   每天基本開支 3352");
    EXPECT_EQ(d.ops(), expected);
}

// Rows of the different categories run on under one header in category order. The table ends
// closed, so the totals cells follow on the next line: at size 11 that is 285 + 5 × 285 = 1710
// without the filter and 285 + 3 × 285 = 1140 with it.
TEST_P(SheetBlocks, Equipment)
{
    drawBlock(2);
    QList<QStringList> lines{{"名稱", "金額", "數量", "共計", "備註"}, {"鐵鎚", "300", "1", "300", ""}};
    if (!tickedOnly())
        lines.append({"扳手", "150", "2", "300", "備用"});
    lines.append({"吊燈", "1200", "3", "3600", "LED"});
    if (!tickedOnly())
        lines.append({"雜項", "50", "4", "200", ""});
    QStringList expected = expectedTable(1290, 285, lh(), lines, 5, d.width());
    expected << expectedCells(1290, 285 + static_cast<int>(lines.size()) * lh(), d.surface.fontLine,
                              {{"工具 300", "裝修 0"},
                               {"電器 0", "桌椅 0"},
                               {"招牌 0", "文具 0"},
                               {"照明 3600", "機械 0"},
                               {"清潔 0", "其他 0"},
                               {"共計金額 3900", "共計數量 4"}},
                              d.width());
    EXPECT_EQ(d.ops(), expected);
}

// The goods table hangs from the end of the materials table, so a dropped materials row moves it
// up. At size 11 its header is at 1725 + 4 × 285 - 165 = 2700 with both materials and at 2415 with
// one.
TEST_P(SheetBlocks, MaterialsAndGoods)
{
    drawBlock(3);
    QList<QStringList> materials{{"製造材料", "金額", "數量", "共計", "備註"}, {"麵粉", "20", "10", "200", ""}};
    if (!tickedOnly())
        materials.append({"砂糖", "30", "5", "150", "散裝"});
    QStringList expected = expectedTable(1290, 1725, lh(), materials, 5, d.width());
    const int goodsY = 1725 + (static_cast<int>(materials.size()) + 1) * lh() - 165;

    QList<QStringList> goods{{"出售商品", "金額", "數量", "共計", "出售價", "利潤", "備註"}};
    if (!tickedOnly())
        goods.append({"可樂", "15", "24", "360", "25", "240", ""});
    goods.append({"茶葉蛋", "8", "50", "400", "12", "200", "自製"});
    expected << expectedTable(1290, goodsY, lh(), goods, 7, d.width());
    expected << expectedCells(1290, goodsY + static_cast<int>(goods.size()) * lh(), d.surface.fontLine,
                              {{"材料金額 200", "材料數量 10"},
                               {"商品金額 400", "商品數量 50"},
                               {"共計金額 600", "共計數量 60"},
                               {"商品利潤 200"}},
                              d.width());
    EXPECT_EQ(d.ops(), expected);
}

// Neighbouring cells share a border, as each box starts at the right edge of the one before. The
// first text stands 90 inside its box, the later ones 120. At size 11 the first box ends at 1290 +
// 1980 + 60 = 3330, so the second text is at 3450. The expected list does not look at the filter
// at all.
TEST_P(SheetBlocks, InvestmentSummaryIsNeverFiltered)
{
    drawBlock(4);
    QStringList expected;
    int left = 1200;
    int x = 1290;
    for (const char* t :
         {"預估投資金額500000", "共計投資金額 3900", "回本期限:2年6月", "每月需收入 130", "每天需收入 4"}) {
        const int right = x + d.width()(t) + 60;
        expected << text(x, 3285, t) << box(left, 3240, right, 3240 + lh());
        left = right;
        x = right + 120;
    }
    EXPECT_EQ(d.ops(), expected);
}

// googletest wants these suffixes unique and made of letters, digits and underscores, which names
// such as size9_tickedOnly satisfy.
INSTANTIATE_TEST_SUITE_P(SizesAndFilter, SheetBlocks,
                         ::testing::Values(BlockCase{"9", 225, false}, BlockCase{"9", 225, true},
                                           BlockCase{"11", 285, false}, BlockCase{"11", 285, true},
                                           BlockCase{"18", 425, false}, BlockCase{"18", 425, true}),
                         [](const ::testing::TestParamInfo<BlockCase>& p) {
                             return std::string("size") + p.param.size
                                    + (p.param.tickedOnly ? "_tickedOnly" : "_allRows");
                         });

// ---------------------------------------------------------------------------------------------
// Worked positions of block 1 and block 4, in exact twips

TEST(SheetBasicBlock, PremisesBoxAtTheInitialAnchor)
{
    // With both tables hidden, 16 operations remain: six texts, the left and right rules, seven
    // horizontal rules and the totals line.
    FakeWindow source = fullWindow();
    source.show("水電表格", false).show("員工表格", false);
    SheetOptions options = initialOptions();
    options.列印勾選[1] = true;
    Drawn d;
    d.draw(source, options);
    const QStringList ops = d.ops();
    // value() gives an empty string past the end of the list, so a list that is too short fails
    // the comparison and is not read out of range.
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(ops.value(k).startsWith(QString("text 2010,%1 ").arg(445 + k * 285))) << k;
    const int widest = d.width()("押金:60000   轉讓費:100000");
    const int right = 2010 + widest + 60;
    EXPECT_EQ(ops.value(6), box(1920, 400, 1920, 445 - 45 + 6 * 285));
    EXPECT_EQ(ops.value(7), box(right, 400, right, 445 - 45 + 6 * 285));
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(ops.value(8 + k), box(1920, 400 + k * 285, right, 400 + k * 285)) << k;
    // the totals line on the line below the box
    EXPECT_EQ(ops.value(15), text(1920, 445 + 6 * 285, "每月基本開支 100566   每天基本開支 3352"));
    EXPECT_EQ(ops.size(), 16);
}

// Whichever table is shown first starts at T + 45 + 160 - 165 = T + 40, the same distance it would
// keep from a table above it. With the utilities shown, three lines long, the staff header follows
// at T + 40 + 4 × 225 - 165 = T + 775.
TEST(SheetBasicBlock, WithoutPremisesTheTablesHangFromTheAnchor)
{
    const int L = 500, T = 1000;
    SheetOptions options = initialOptions();
    options.列印勾選[1] = true;
    options.文字大小 = "9";
    options.anchorLeft[0] = L;
    options.anchorTop[0] = T;

    FakeWindow source = fullWindow();
    source.show("房租表格", false);
    Drawn all;
    all.draw(source, options);
    EXPECT_EQ(all.ops().mid(0, 3), (QStringList{text(L + 90, T + 40, "項目"), text(L + 90, T + 265, "電費"),
                                                text(L + 90, T + 490, "水費")}));
    // four columns 4, 4, 4 and 8 units wide ("夏天較高"), 90 twips a unit at size 9
    const int utilitiesRight = L + 90 + 4 * 90 + 60 + 120 + 4 * 90 + 60 + 120 + 4 * 90 + 60 + 120 + 8 * 90 + 60;
    for (int y : {T - 5, T + 220, T + 445, T + 670})
        EXPECT_TRUE(all.ops().contains(box(L, y, utilitiesRight, y))) << y;
    EXPECT_TRUE(all.ops().contains(text(L + 90, T + 775, "項目")));
    EXPECT_TRUE(all.ops().contains(text(L + 90, T + 1000, "員工")));
    EXPECT_TRUE(all.ops().contains(box(L, T + 730, L, T + 730 + 2 * 225)));

    // The staff header moves up to T + 40 and the costs header to T + 40 + 3 × 225 - 165 = T +
    // 550. The costs table has five lines, so the totals stand at T + 550 + 1125.
    source.show("水電表格", false);
    Drawn staffOnly;
    staffOnly.draw(source, options);
    EXPECT_EQ(staffOnly.ops().value(0), text(L + 90, T + 40, "項目"));
    EXPECT_TRUE(staffOnly.ops().contains(text(L + 90, T + 550, "項目")));
    EXPECT_TRUE(staffOnly.ops().contains(text(L + 90, T + 775, "員工")));
    EXPECT_EQ(staffOnly.ops().last(), text(L, T + 550 + 5 * 225, "每月基本開支 100566   每天基本開支 3352"));

    source.show("員工表格", false);
    Drawn none;
    none.draw(source, options);
    // No table has moved y from its start at T + 205, yet the totals line still goes one line back
    // from it: 1205 - 225 = 980.
    EXPECT_EQ(none.ops(), QStringList{text(L, T + 205 - 225, "每月基本開支 100566   每天基本開支 3352")});
}

// Rent is unticked in all five cases, so its line shows just in the first, where the filter is off
// and ticks have no effect. The four lines that stay are item, address, phones and remark.
TEST(SheetBasicBlock, DepositAndFeeLineKeepsTheTickedParts)
{
    const struct {
        bool tickedOnly, deposit, fee;
        const char* line; // "" when the line is left out
    } cases[] = {
        {false, false, true, "押金:60000   轉讓費:100000"},
        {true, true, true, "押金:60000   轉讓費:100000"},
        {true, true, false, "押金:60000"},
        {true, false, true, "轉讓費:100000"},
        {true, false, false, ""},
    };
    for (const auto& c : cases) {
        FakeWindow source = fullWindow();
        source.show("水電表格", false).show("員工表格", false);
        source.tick("基本勾選", 0, false).tick("基本勾選", 1, c.deposit).tick("基本勾選", 2, c.fee);
        SheetOptions options = initialOptions();
        options.列印勾選[1] = true;
        options.列印勾選[0] = c.tickedOnly;
        Drawn d;
        d.draw(source, options);
        QStringList texts;
        for (const QString& op : d.ops())
            if (op.startsWith("text 2010,"))
                texts << op.section(' ', 2, -1);
        const int rentLines = c.tickedOnly ? 0 : 1;
        const int expectedLines = 4 + rentLines + (QString(c.line).isEmpty() ? 0 : 1);
        // An ASSERT, because the indexing below needs the list to have the right length. The line
        // looked up there follows the item line and, if present, the rent line.
        ASSERT_EQ(texts.size(), expectedLines) << c.line;
        if (!QString(c.line).isEmpty()) {
            EXPECT_EQ(texts[1 + rentLines], c.line);
        }
        // The box is as wide as the full deposit and fee line, whatever shows of it.
        const int right = 2010 + d.width()("押金:60000   轉讓費:100000") + 60;
        EXPECT_TRUE(d.ops().contains(box(1920, 400, right, 400))) << c.line;
    }
}

// Five cells give ten operations, text and box in turn, so ops[4] is the third cell's text. Its x
// builds on the two cells before it: 1290 + 1430 + 60 + 120 = 2900, then 2900 + 1650 + 60 + 120 =
// 4730. Half twips come out at the lower whole number, in the texts and in the boxes.
TEST(SheetSummaryBlock, EmptyTextsAndHalfTwipAnchors)
{
    FakeWindow source; // a fresh window: only the initial texts
    source.set("預估金額", "0").set("回收期限", 0, "年").set("回收期限", 1, "月");
    source.set("成本總計", 0, "共計投資金額：0")
        .set("成本總計", 2, "每月需收入：0")
        .set("成本總計", 3, "每天需收入：0");
    SheetOptions options = initialOptions();
    options.列印勾選[4] = true;
    options.anchorLeft[3] = 1200.5; // 1290.5 goes to 1290
    options.anchorTop[3] = 3241.5;  // 3286.5 goes to 3286
    Drawn d;
    d.draw(source, options);
    const QStringList ops = d.ops();
    ASSERT_EQ(ops.size(), 10);
    EXPECT_EQ(ops[0], text(1290, 3286, "預估投資金額0"));
    EXPECT_EQ(ops[1], box(1200, 3241, 1290 + 13 * 110 + 60, 3241 + 285));
    EXPECT_EQ(ops[4], text(1290 + 13 * 110 + 60 + 120 + 15 * 110 + 60 + 120, 3286, "回本期限:年月"));

    source.set("預估金額", "");
    Drawn empty;
    empty.draw(source, options);
    EXPECT_EQ(empty.ops()[0], text(1290, 3286, "預估投資金額"));
    EXPECT_EQ(empty.ops()[1], box(1200, 3241, 1290 + 12 * 110 + 60, 3241 + 285));
}

// In block 3 the goods header is at 1725 + 2 × 285 - 165 = 2130 and the totals one line lower at
// 2415. The text counts include the totals lines that get no label here, so an unset label still
// records its operation.
TEST(SheetEmptyTables, HeaderAloneBetweenTwoRulesAndTheTotalsBelowIt)
{
    FakeWindow source; // no rows anywhere, the totals labels as a fresh window has them
    source.set("總結說明", 0, "工具 0").set("總結說明", 1, "裝修 0").set("總結說明", 20, "材料金額 0");
    const struct {
        int block;
        int headerY;       // the first table's header line
        int totalsY;       // the totals cells' first line
        QString firstCell; // the first line of the first totals cell
        int texts;         // header texts of every table and the totals lines
    } cases[] = {
        {2, 285, 285 + 285, "工具 0", 5 + 12},
        {3, 1725, 1725 + 2 * 285 - 165 + 285, "材料金額 0", 5 + 7 + 7},
    };
    for (const auto& c : cases) {
        SheetOptions options = initialOptions();
        options.列印勾選[0] = true;
        options.列印勾選[c.block] = true;
        Drawn d;
        d.draw(source, options);
        EXPECT_EQ(d.ops().value(0), text(1290, c.headerY, c.block == 2 ? "名稱" : "製造材料")) << c.block;
        EXPECT_EQ(d.ops().filter(QRegularExpression("^text ")).size(), c.texts) << c.block;
        EXPECT_TRUE(d.ops().contains(text(1200, c.totalsY, c.firstCell))) << c.block;
        // the first table: its left rule one line tall, then its two horizontal rules
        EXPECT_TRUE(d.ops().contains(box(1200, c.headerY - 45, 1200, c.headerY - 45 + 285))) << c.block;
    }
}

// ---------------------------------------------------------------------------------------------
// The body as a whole

TEST(SheetBody, BlocksAreDrawnInOrderEachFromItsOwnAnchor)
{
    // Four separate draws joined together must equal one draw with the four blocks ticked. A block
    // may therefore not depend on where another ended, nor leave behind anything that shifts the
    // next.
    const FakeWindow source = fullWindow();
    QStringList alone;
    for (int block = 1; block <= 4; ++block) {
        SheetOptions options = initialOptions();
        options.列印勾選[block] = true;
        Drawn d;
        d.draw(source, options);
        EXPECT_FALSE(d.ops().isEmpty()) << block;
        alone << d.ops();
    }
    SheetOptions options = initialOptions();
    for (int block = 1; block <= 4; ++block)
        options.列印勾選[block] = true;
    Drawn all;
    all.draw(source, options);
    EXPECT_EQ(all.ops(), alone);

    Drawn nothing;
    SheetOptions none = initialOptions();
    none.列印勾選[0] = true;
    nothing.draw(source, none);
    // The filter alone prints nothing. This looks at ops and not at drawn(), so even a mere move
    // of the position would fail it.
    EXPECT_TRUE(nothing.surface.ops.isEmpty());
}

TEST(SheetBody, RefusedTextsLeaveEveryRuleInItsPlace)
{
    const FakeWindow source = fullWindow();
    SheetOptions options = initialOptions();
    for (int block = 1; block <= 4; ++block)
        options.列印勾選[block] = true;
    Drawn normal;
    normal.draw(source, options);
    Drawn refusing;
    // With text and x refused, the boxes must still match the normal draw in place and order. A
    // refusal may neither stop the drawing nor shift a later rule, so rule positions must not
    // depend on those calls having succeeded.
    refusing.surface.refused = {"text", "x"};
    refusing.draw(source, options);
    QStringList boxes;
    for (const QString& op : normal.ops())
        if (op.startsWith("box "))
            boxes << op;
    EXPECT_FALSE(boxes.isEmpty());
    EXPECT_EQ(refusing.ops(), boxes);
}

} // namespace
