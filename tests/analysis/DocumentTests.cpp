/*
 * Drives an AnalysisDocument through its operations and checks, step by step, the stored cells,
 * the figures kept beside them and the change notices sent out. Tests begin with a blank document,
 * and some then load the small shop or a record with a single field set. The recorder of notices
 * lets a test see which part a change named, and that a rejected call sent nothing. Order matters
 * for the basic part: an edited monthly total reaches the summary only once it is published.
 * figuresOf(), which works everything out afresh from the value, is the yardstick for the figures
 * kept along the way.
 */
#include "AnalysisDocument.h"
#include "AnalysisFixture.h"
#include "Numbers.h"
#include "QtPrinting.h"
#include "TextTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every change the document tells of, in order.
struct Heard {
    // The connected lambda holds this object's address, so a Heard has to stay where it was built
    // and must still exist whenever the document sends a change. The tests keep both in one scope.
    explicit Heard(AnalysisDocument& d)
    {
        QObject::connect(&d, &AnalysisDocument::changed, [this](const AnalysisChange& c) { changes.push_back(c); });
    }
    std::vector<AnalysisChange> changes;
    // Gives a default AnalysisChange while nothing has been heard, because back() on an empty
    // vector is undefined.
    AnalysisChange last() const { return changes.empty() ? AnalysisChange{} : changes.back(); }
};

// The rows are worth 1200 x 2 = 2400 and 300 x 4 = 1200, together 3600. Adding a row is told with
// row -1, whereas editing a cell names its row.
TEST(Document, RowOperationsKeepTheRowsTheirTotalsAndTheSums)
{
    AnalysisDocument d;
    Heard heard(d);
    EXPECT_EQ(d.addRow(3, costRow("桌子", "1200", "2")), 0);
    EXPECT_EQ(d.addRow(3, costRow("椅子", "300", "4")), 1);
    EXPECT_EQ(d.value().tables[3][0].total, QStringLiteral("2400"));
    EXPECT_EQ(d.figures().tables[3].amount, 3600);
    EXPECT_EQ(heard.last().part, AnalysisPart::Table);
    EXPECT_EQ(heard.last().table, 3);
    EXPECT_EQ(heard.last().row, -1);

    d.setCell(3, 1, CostColumn::Quantity, QStringLiteral("5"));
    EXPECT_EQ(d.value().tables[3][1].total, QStringLiteral("1500"));
    EXPECT_EQ(d.figures().equipmentAmount, 3900);
    EXPECT_EQ(heard.last().row, 1);

    // Unticking leaves the row in the table and takes its 2400 and its 2 pieces out of the sums.
    d.setIncluded(3, 0, false);
    EXPECT_EQ(d.figures().tables[3].amount, 1500);
    EXPECT_EQ(d.figures().equipmentQuantity, 5);

    d.setCell(3, 0, CostColumn::Remark, QStringLiteral("二手"));
    EXPECT_EQ(d.value().tables[3][0].remark, QStringLiteral("二手"));

    // The rows below move up, so an index held across a removal names another row: the former row
    // 1 is row 0 from here on.
    d.removeRow(3, 0);
    ASSERT_EQ(d.value().tables[3].size(), 1u);
    EXPECT_EQ(d.value().tables[3][0].name, QStringLiteral("椅子"));
    EXPECT_EQ(d.figures().tables[3].amount, 1500);
}

// Profit is (sale price - price) x quantity: (20 - 12) x 30 = 240, then (10 - 12) x 30 = -60. A
// loss stays negative in the cell and in the sum.
TEST(Document, AGoodsRowWorksItsProfitOutWhenItsPricesChange)
{
    AnalysisDocument d;
    d.addRow(kGoodsTable, costRow("麵包", "12", "30", true, "20"));
    EXPECT_EQ(d.value().tables[kGoodsTable][0].profit, QStringLiteral("240"));
    d.setCell(kGoodsTable, 0, CostColumn::SalePrice, QStringLiteral("10"));
    EXPECT_EQ(d.value().tables[kGoodsTable][0].profit, QStringLiteral("-60"));
    EXPECT_EQ(d.figures().tables[kGoodsTable].profit, -60);
    // The materials table has no profit of its own.
    d.addRow(kMaterialsTable, costRow("麵粉", "45", "10", true, "99"));
    EXPECT_EQ(d.value().tables[kMaterialsTable][0].profit, QString());
    // 45 x 10 = 450 for the material plus 12 x 30 = 360 for the goods; the sale price of 99 plays
    // no part.
    EXPECT_EQ(d.figures().materialsAmount, 810);
}

// Table 0 holds one row, so rows 1 and -1 both miss it. A call with an index out of range must
// change nothing and send no notice, and addRow answers -1 in place of a row index.
TEST(Document, WhatIsOutsideTheTablesIsLeftAlone)
{
    AnalysisDocument d;
    Heard heard(d);
    d.addRow(0, costRow("鐵鎚", "120", "2"));
    const Analysis before = d.value();
    const size_t told = heard.changes.size();
    d.setCell(0, 1, CostColumn::Price, QStringLiteral("5"));
    d.setCell(0, -1, CostColumn::Price, QStringLiteral("5"));
    d.setIncluded(12, 0, true);
    d.removeRow(0, 1);
    d.setBasicCell(BasicArray::使用電費, 4, QStringLiteral("9"));
    d.setBasicIncluded(9, true);
    EXPECT_EQ(d.addRow(-1, costRow("x", "1", "1")), -1);
    EXPECT_EQ(d.value(), before);
    EXPECT_EQ(heard.changes.size(), told);
}

TEST(Document, ATableHoldsAsManyRowsAsTheRowCountAllows)
{
    AnalysisDocument d;
    // Every row is worth 1 x 1, so the amount checked below doubles as a count of the rows.
    for (int i = 0; i <= TextTable::kLastRow; ++i)
        ASSERT_EQ(d.addRow(kMaterialsTable, costRow("a", "1", "1")), i);
    EXPECT_EQ(d.addRow(kMaterialsTable, costRow("a", "1", "1")), -1);
    EXPECT_EQ(d.figures().tables[kMaterialsTable].amount, TextTable::kRowCount);

    // A load that is too long is cut to the limit, not refused as a whole.
    Analysis tooMany;
    tooMany.tables[2].assign(static_cast<size_t>(TextTable::kRowCount) + 5, costRow("a", "1", "1"));
    d.load(tooMany);
    EXPECT_EQ(d.value().tables[2].size(), static_cast<size_t>(TextTable::kRowCount));
}

// The look remembers that a table once had rows: losing the last one gives Emptied, not Design
// again, while removing one of two leaves it Worked.
TEST(Document, TheTotalsLookOfATableFollowsItsRows)
{
    AnalysisDocument d;
    EXPECT_EQ(d.tableLook(5), TotalsLook::Design);
    d.addRow(5, costRow("筆", "10", "3"));
    EXPECT_EQ(d.tableLook(5), TotalsLook::Worked);
    d.addRow(5, costRow("紙", "10", "3"));
    d.removeRow(5, 1);
    EXPECT_EQ(d.tableLook(5), TotalsLook::Worked);
    d.removeRow(5, 0);
    EXPECT_EQ(d.tableLook(5), TotalsLook::Emptied);
    EXPECT_EQ(d.tableLook(4), TotalsLook::Design);
}

TEST(Document, TheBasicOperationsWorkTheBasicAndSummaryFiguresOut)
{
    AnalysisDocument d;
    Heard heard(d);
    // A word cell works nothing out.
    d.setBasicCell(BasicArray::基本租金, 0, QStringLiteral("店面"));
    d.setBasicTableShown(BasicTable::Premises, true);
    EXPECT_FALSE(d.basicWorked());
    EXPECT_FALSE(d.summaryWorked());
    EXPECT_TRUE(d.value().basic.tableShown[0]);
    EXPECT_EQ(heard.last().part, AnalysisPart::Basic);

    d.setBasicCell(BasicArray::基本租金, 1, QStringLiteral("15000"));
    EXPECT_TRUE(d.basicWorked());
    EXPECT_EQ(d.figures().basicMonthly, 0); // not ticked yet
    d.setBasicIncluded(0, true);
    EXPECT_EQ(d.figures().basicMonthly, 15000);
    // The summary adds the basic total as the basic totals last showed it.
    EXPECT_EQ(d.figures().summary.total, 0);
    d.publishBasicTotal();
    EXPECT_EQ(d.figures().summary.total, 15000);

    d.setBasicCell(BasicArray::員工費用, 1, QStringLiteral("2700"));
    d.setBasicCell(BasicArray::員工費用, 2, QStringLiteral("0.7"));
    d.setBasicIncluded(5, true);
    // Fills the product cells from 2700 and 0.7: 2700 x 0.7 = 1890 a month and 1890 / 30 = 63 a
    // day. Box 5 counts the monthly product, so the basic total becomes 15000 + 1890 = 16890.
    d.applyStaffProducts();
    EXPECT_EQ(d.value().basic.員工費用[7], QStringLiteral("63"));
    EXPECT_EQ(d.figures().basicMonthly, 16890);
    EXPECT_EQ(d.figures().summary.total, 15000);
    d.publishBasicTotal();

    // A choice without a digit adds no months, so the period is 12 and the income 16890 / 12 =
    // 1407.5. Without the publish just before, it would still rest on 15000.
    d.setPayback(QStringLiteral("1年"), QStringLiteral("月"));
    EXPECT_EQ(heard.last().part, AnalysisPart::Summary);
    EXPECT_EQ(d.figures().summary.monthly->text(), QStringLiteral("1407.5"));
    d.setEstimate(QStringLiteral("50000"));
    EXPECT_EQ(d.value().預估金額, QStringLiteral("50000"));
}

TEST(Document, TheMaterialsCountTowardTheTotalWhileTheirSectionIsOpen)
{
    AnalysisDocument d;
    d.addRow(0, costRow("鐵鎚", "100", "1"));
    d.addRow(kMaterialsTable, costRow("麵粉", "50", "1"));
    EXPECT_EQ(d.figures().summary.total, 100);
    // The switch alone reworks the summary: 100 + 50 while open, 100 again once closed.
    d.setMaterialsOpen(true);
    EXPECT_EQ(d.figures().summary.total, 150);
    d.setMaterialsOpen(false);
    EXPECT_EQ(d.figures().summary.total, 100);
}

TEST(Document, ALoadKeepsTheSavedTotalsUntilEachTableSettlesThemAndTellsOfTheWhole)
{
    Analysis saved = smallShop();
    saved.tables[0][0].total = QStringLiteral("999"); // as a record may hold it
    saved.tables[kGoodsTable][1].profit.clear();
    AnalysisDocument d;
    Heard heard(d);
    d.load(saved);
    EXPECT_EQ(heard.last().part, AnalysisPart::Whole);
    EXPECT_EQ(d.value().tables[0][0].total, QStringLiteral("999"));
    // The amount is worked out from price and quantity, 120 x 2 + 350.5 = 590.5, and ignores the
    // stored 999.
    EXPECT_EQ(d.figures().tables[0].amount, figuresOf(smallShop()).tables[0].amount);
    // Settling happens once per table and load: the first call replaces 999 by 240 and answers
    // true, the second finds nothing left to do. The goods table waits for its own call.
    EXPECT_TRUE(d.settleLoadedTotals(0));
    EXPECT_FALSE(d.settleLoadedTotals(0));
    EXPECT_EQ(d.value().tables[0][0].total, QStringLiteral("240"));
    EXPECT_EQ(d.value().tables[kGoodsTable][1].profit, QString());
    EXPECT_TRUE(d.settleLoadedTotals(kGoodsTable));
    EXPECT_EQ(d.value().tables[kGoodsTable][1].profit, QStringLiteral("-40"));
    EXPECT_FALSE(d.settleLoadedTotals(1)); // a table the analysis left empty
    EXPECT_EQ(d.tableLook(0), TotalsLook::Worked);
    EXPECT_EQ(d.tableLook(1), TotalsLook::Design);
    EXPECT_TRUE(d.basicWorked());
    EXPECT_TRUE(d.summaryWorked());
    // Holds without publishBasicTotal(), so a load brings the basic total into the summary by
    // itself.
    EXPECT_EQ(d.figures(), figuresOf(d.value()));

    // Only a payback line with the fresh estimate works nothing out.
    AnalysisDocument fresh;
    Analysis payback;
    payback.回收年 = QStringLiteral("2年");
    fresh.load(payback);
    EXPECT_FALSE(fresh.basicWorked());
    EXPECT_FALSE(fresh.summaryWorked());
    Analysis estimate;
    estimate.預估金額 = QStringLiteral("100");
    fresh.load(estimate);
    EXPECT_TRUE(fresh.basicWorked());
}

TEST(Document, FiguresKeptAlongTheOperationsAreThoseWorkedOutFromTheValue)
{
    AnalysisDocument d;
    d.load(smallShop());
    d.addRow(2, costRow("冰箱", "15999.99", "1"));
    d.addRow(9, costRow("雜項", "0.1", "3"));
    d.setCell(0, 1, CostColumn::Price, QStringLiteral("0.2"));
    d.setIncluded(6, 0, true);
    d.removeRow(kGoodsTable, 0);
    d.setCell(kGoodsTable, 0, CostColumn::Quantity, QStringLiteral("2.5"));
    d.setBasicIncluded(1, true);
    d.setMaterialsOpen(true);
    d.setPayback(QStringLiteral("3年"), QStringLiteral("7月"));
    // The newly ticked box changed the monthly total, which the summary does not take over until
    // now; figuresOf() always adds the current one, so the comparison needs this step.
    d.publishBasicTotal();
    EXPECT_EQ(d.figures(), figuresOf(d.value()));
}

} // namespace
