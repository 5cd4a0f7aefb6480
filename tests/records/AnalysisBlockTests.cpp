/*
 * Checks that an analysis survives being saved, and how a load reads single lines. One test sends
 * a hand-built Analysis through collectBlock and encodeBlock into a file, then back through
 * linesNamed, analysisOfBlock and AnalysisDocument, and compares values and bytes. The other gives
 * written lines straight to analysisOfBlock, without a document, and so sees the cells as they
 * were saved.
 */
#include "AnalysisDocument.h"
#include "RecordBlock.h"
#include "RecordFile.h"

#include "QtPrinting.h"
#include "RecordLines.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The number of cells picks the kind of row: seven for goods, which add sale price and profit,
// five for the other tables.
CostRow row(const QStringList& cells, bool included) { return costRowOfCells(cells, cells.size() == 7, included); }

// An analysis as the window would hold it after its totals ran: every kind of line, rows in three
// equipment categories, materials and goods, an unticked row of each kind.
Analysis wholeAnalysis()
{
    Analysis a;
    BasicPart& b = a.basic;
    // The figures have to agree with one another, because the document works totals out again on
    // load: 2700 × 0.7 = 1890, 699.3 / 30 = 23.31, (35 - 15) × 100 = 2000. The two phone cells
    // stay empty, since they are not saved and would be missing after the load.
    b.基本租金 = {u("攤位"), u("9000"), u("300"), u("0"), u("20000"), u("夜市 A12"), u("週末加價")};
    b.使用電費 = {QString(), u("1200"), u("40"), QString()};
    b.員工費用 = {QString(), u("2700"), u("0.7"), u("1890"), u("33.3"), QString(), u("1890"), u("63"), u("工讀")};
    b.包吃費 = {QString(), u("699.3"), u("23.31"), u("便當")};
    b.住宿開銷 = {QString(), u("1500"), u("50"), QString()};
    b.基本勾選 = {true, true, false, true, false, true, true, false, false};
    b.tableShown = {true, true, true};
    a.tables[0] = {row({u("推車"), u("4500"), u("1"), u("4500"), u("二手")}, true)};
    a.tables[4] = {row({u("招牌"), u("2999.5"), u("2"), u("5999"), QString()}, false)};
    a.tables[9] = {row({u("雜項"), u("0.1"), u("3"), u("0.3"), QString()}, true)};
    a.tables[kMaterialsTable] = {row({u("豆子"), u("45.5"), u("4"), u("182"), u("有機")}, true)};
    a.tables[kGoodsTable] = {row({u("豆花"), u("15"), u("100"), u("1500"), u("35"), u("2000"), QString()}, true),
                             row({u("仙草"), u("20"), u("50"), u("1000"), u("18"), u("-100"), u("試賣")}, false)};
    a.materialsOpen = true;
    a.預估金額 = u("150000");
    a.回收年 = u("2年");
    a.回收月 = u("3月");
    return a;
}

// The record name given here is the one the round trip later looks up and overwrites.
QByteArray savedBytes(const Analysis& a) { return encodeBlock(collectBlock(u("豆花攤"), a)).bytes; }

TEST(AnalysisRecord, SavedLoadedAndSavedAgainWithoutAWindowGivesTheSameValueAndBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RecordFile file(dir.path());
    const QByteArray first = savedBytes(wholeAnalysis());
    // Two empty results would compare equal further down, so that is ruled out first.
    ASSERT_FALSE(first.isEmpty());
    ASSERT_EQ(file.append(first), Appended::Done);

    AnalysisDocument document;
    document.load(analysisOfBlock(linesNamed(file.read().value(), u("豆花攤"))));
    EXPECT_EQ(document.value(), wholeAnalysis());
    EXPECT_EQ(savedBytes(document.value()), first);

    // Overwriting a record with its own bytes must leave the file as it was, with the record
    // neither dropped nor doubled.
    ASSERT_EQ(file.overwrite(u("豆花攤"), savedBytes(document.value())), RecordFile::Overwrite::Done);
    EXPECT_EQ(file.read().value(), first);
}

TEST(AnalysisRecord, ALoadReadsEachLineAsTheWindowFillsItsCells)
{
    // The last three cells of the first line set boxes 0 to 2: 1 ticks, 0 and abc do not. Ticks
    // are read as numbers, so 1.0 counts as ticked and 0.5 does not.
    const QByteArray bytes = recordLines({
        "A,基本_場地,店面,15000,500,30000,50000,中山路,近捷運,1,0,abc",
        "A,基本_水費,300,10,,1",
        "A,基本_包住,6000,200,雅房,0.5",
        "A,設備_工具,電鑽,1500,1,999,,1x",  // tools read leniently: ticked
        "A,設備_電器,冰箱,8000,1,8000,,1x", // the others strictly: as it comes, unticked
        "A,設備_電器,烤箱,3000,2,6000,,1.0",
        "A,原料_商品,汽水,12,3,36,10,-6,促銷,1",
        "A,回收期限,0,1年,月",
        "A,回收期限,9,年,6月", // the last one stands
    });
    const Analysis a = analysisOfBlock(linesNamed(bytes, u("A")));
    const BasicPart& b = a.basic;
    EXPECT_EQ(b.基本租金[5], u("中山路"));
    EXPECT_EQ(b.基本租金[6], u("近捷運"));
    EXPECT_EQ(b.基本租金[7], QString()); // phones are not saved
    EXPECT_EQ(b.使用水費[1], u("300"));
    EXPECT_EQ(b.包住費[3], u("雅房"));
    const std::array<bool, 9> boxes = {true, false, false, false, true, false, false, false, false};
    EXPECT_EQ(b.基本勾選, boxes);
    // A single line is enough to show its table; the rent, water and lodging lines account for the
    // three.
    const std::array<bool, 3> shown = {true, true, true};
    EXPECT_EQ(b.tableShown, shown);
    ASSERT_EQ(a.tables[0].size(), 1u);
    EXPECT_EQ(a.tables[0][0].total, u("999")); // as saved; the document works it out again
    EXPECT_TRUE(a.tables[0][0].included);
    ASSERT_EQ(a.tables[2].size(), 2u);
    EXPECT_FALSE(a.tables[2][0].included);
    EXPECT_TRUE(a.tables[2][1].included);
    ASSERT_EQ(a.tables[kGoodsTable].size(), 1u);
    EXPECT_EQ(a.tables[kGoodsTable][0].salePrice, u("10"));
    EXPECT_EQ(a.tables[kGoodsTable][0].remark, u("促銷"));
    // The goods row opens this part by itself, as the lines hold no materials row.
    EXPECT_TRUE(a.materialsOpen);
    EXPECT_EQ(a.預估金額, u("9"));
    // The later payback line replaces the earlier one as a whole: the year goes back from 1年 to 年.
    EXPECT_EQ(a.回收年, u("年"));
    EXPECT_EQ(a.回收月, u("6月"));

    // Nothing but a payback line: no table shown, the materials closed.
    const Analysis bare = analysisOfBlock(linesNamed(recordLines({"B,回收期限,0,年,月"}), u("B")));
    EXPECT_EQ(bare, Analysis());
}

} // namespace
