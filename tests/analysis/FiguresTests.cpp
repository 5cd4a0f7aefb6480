/*
 * Checks the calculations that turn typed texts into figures, from a single row through table sums
 * and basic costs to the summary and its incomes. Each stage feeds the next: row figures go into
 * the table sums, and these and the basic total go into the summary. The functions are called
 * directly on plain values, with no document or window involved. Expected results are often
 * compared as text, since sums are rounded to the number their text shows.
 */
#include "AnalysisFixture.h"
#include "Figures.h"
#include "Numbers.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// An empty cell and a word both count as 0, and reading stops at a comma, so "1,500" is 1 and the
// total 2. A blank sale price is 0 too and makes the whole cost a loss: (0 - 12.5) x 3 = -37.5.
TEST(RowFigures, TotalAndProfitAreTheNumbersTheirCellsShow)
{
    const struct {
        const char *price, *quantity, *sale;
        const char *total, *profit;
    } cases[] = {
        {"12.5", "3", "", "37.5", "-37.5"}, {"0.1", "3", "0.3", "0.3", "0.6"}, {"", "abc", "10", "0", "0"},
        {"1,500", "2", "", "2", "-2"},      {"12", "10", "3", "120", "-90"},  {"6.5", "5", "10", "32.5", "17.5"},
    };
    for (const auto& c : cases) {
        const CostRow row = costRow("x", c.price, c.quantity, true, c.sale);
        const RowFigures f = rowFigures(row, true);
        EXPECT_EQ(plainText(f.total), u(c.total)) << c.price << " x " << c.quantity;
        EXPECT_EQ(rowTotalText(row.price, row.quantity), u(c.total));
        EXPECT_EQ(plainText(f.profit), u(c.profit)) << c.price << " " << c.sale;
        EXPECT_EQ(goodsProfitText(row.price, row.salePrice, row.quantity), u(c.profit));
    }
    // A product past the range of a double, or of a price too long to read, is never shown as 0:
    // it says it is too large, and a sum built on it stays so.
    const QString e300 = QStringLiteral("1") + QString(300, u'0');
    // The two prices overflow at different points: the first is a valid double and only the
    // product, 1e600, is too large, while the second has 310 digits and is beyond a double before
    // it is multiplied.
    for (const QString& price : {e300, QStringLiteral("9") + QString(309, u'9')}) {
        CostRow huge;
        huge.price = price;
        huge.quantity = e300;
        EXPECT_TRUE(std::isinf(rowFigures(huge, false).total));
        EXPECT_EQ(rowTotalText(huge.price, huge.quantity), kTooLarge);
    }
}

TEST(TableFigures, OnlyTickedRowsAddAndEverySumIsRoundedAsItsTextWouldBe)
{
    const std::vector<CostRow> rows = {costRow("a", "0.1", "1"), costRow("b", "0.2", "1"),
                                       costRow("c", "1000", "5", false), costRow("d", "0.7", "0.5")};
    // Figures are made for unticked rows as well, because element i has to belong to row i; the
    // sums leave a row out by its own box.
    std::vector<RowFigures> f;
    for (const CostRow& r : rows)
        f.push_back(rowFigures(r, false));
    const CostTableFigures sums = costTableFigures(rows, f);
    // 0.1 + 0.2 is 0.30000000000000004 as doubles; the running sum reads 0.3, then 0.65.
    EXPECT_EQ(plainText(sums.amount), QStringLiteral("0.65"));
    // Exact equality is intended: 0.3 + 0.7 x 0.5 has to give the very double that the text 0.65
    // reads as.
    EXPECT_EQ(sums.amount, 0.65);
    EXPECT_EQ(plainText(sums.quantity), QStringLiteral("2.5"));
}

// The tools give 120 x 2 + 350.5 = 590.5. The goods cost 12 x 30 + 100 x 2 = 560 and earn 240 - 40
// = 200, the cake being sold at a loss.
TEST(AnalysisFigures, EverySumOfASmallShop)
{
    const Figures f = figuresOf(smallShop());
    EXPECT_EQ(plainText(f.tables[0].amount), QStringLiteral("590.5"));
    EXPECT_EQ(f.tables[6].amount, 0); // the lamp is not counted
    EXPECT_EQ(plainText(f.equipmentAmount), QStringLiteral("590.5"));
    EXPECT_EQ(f.equipmentQuantity, 3);
    EXPECT_EQ(f.tables[kMaterialsTable].amount, 450);
    EXPECT_EQ(f.tables[kGoodsTable].amount, 560);
    EXPECT_EQ(f.tables[kGoodsTable].quantity, 32);
    EXPECT_EQ(f.tables[kGoodsTable].profit, 200);
    EXPECT_EQ(f.materialsAmount, 1010);
    EXPECT_EQ(f.materialsQuantity, 42);
    EXPECT_EQ(f.basicMonthly, 65000); // the rent and the wages are ticked, the deposit is not
    // The materials section is closed: equipment and basic only, earned back in 18 months.
    ASSERT_TRUE(f.summary.total);
    EXPECT_EQ(plainText(*f.summary.total), QStringLiteral("65590.5"));
    EXPECT_EQ(f.summary.months, 18);
    ASSERT_TRUE(f.summary.monthly);
    // 65590.5 / 18 = 3643.9167 to four decimals, and a thirtieth of that is the daily 121.4639.
    EXPECT_EQ(f.summary.monthly->text(), QStringLiteral("3643.9167"));
    ASSERT_TRUE(f.summary.daily);
    EXPECT_EQ(f.summary.daily->text(), QStringLiteral("121.4639"));

    Analysis open = smallShop();
    open.materialsOpen = true;
    // Opening the section adds the 1010 of materials and goods to the 65590.5.
    EXPECT_EQ(plainText(*figuresOf(open).summary.total), QStringLiteral("66600.5"));
}

TEST(BasicFigures, TheTickedCellsInTheOrderOfTheirBoxes)
{
    BasicPart b;
    const std::pair<BasicArray, int> cells[9] = {
        {BasicArray::基本租金, 1}, {BasicArray::基本租金, 3}, {BasicArray::基本租金, 4},
        {BasicArray::使用電費, 1}, {BasicArray::使用水費, 1}, {BasicArray::員工費用, 3},
        {BasicArray::包吃費, 1},   {BasicArray::包住費, 1},   {BasicArray::住宿開銷, 1},
    };
    // Each cell gets a different power of two plus a half, so a wrongly chosen cell shows in the
    // result. The rent cell 4 is first filled as the neighbour of cell 3 and then overwritten by
    // its own turn, which relies on the order of the list.
    for (int i = 0; i < 9; ++i) {
        *b.cellAt(cells[i].first, cells[i].second) = QString::number(1 << i) + QStringLiteral(".5");
        // The daily cell beside each never adds.
        if (QString* daily = b.cellAt(cells[i].first, cells[i].second + 1))
            if (daily->isEmpty())
                *daily = QStringLiteral("100000");
    }
    b.基本勾選 = {true, false, true, false, false, true, false, false, true};
    // Boxes 0, 2, 5 and 8 are ticked. Halves go to the even number at each step; adding first and
    // rounding once would give 295.
    const std::vector<double> ticked = basicTickedAmounts(b);
    EXPECT_EQ(ticked, (std::vector<double>{1.5, 4.5, 32.5, 256.5}));
    // 1.5 -> 2, 6.5 -> 6, 38.5 -> 38, 294.5 -> 294: made whole after every addition.
    EXPECT_EQ(basicMonthlyTotal(ticked), 294);
}

// An infinite total is kept as a value, not dropped, but yields no monthly income even though a
// period of 12 months is chosen.
TEST(SummaryFigures, ASumThatIsNotFiniteStaysSoAndNeedsNoIncome)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double equipment, materials, basic;
        bool open;
        double total;
    } cases[] = {
        {100, 50, 10, false, 110},
        {100, 50, 10, true, 160},
        {inf, 50, 10, true, inf},
        {inf, 50, 10, false, inf},
        // The materials count only while open, an overflow among them too.
        {100, inf, 10, true, inf},
        {100, inf, 10, false, 110},
        {0.1, 0.2, 0, true, 0.3},
    };
    for (const auto& c : cases) {
        const SummaryFigures s = summaryFigures(c.equipment, c.materials, c.basic, c.open, u("1年"), u("月"));
        // Stops the test if there is no total, since the next line dereferences it.
        ASSERT_TRUE(s.total) << c.equipment << " " << c.materials << " " << c.basic;
        EXPECT_EQ(*s.total, c.total) << c.equipment << " " << c.materials << " " << c.basic;
        if (!std::isfinite(c.total)) {
            EXPECT_FALSE(s.monthly);
        }
    }
}

// With 12 months, 100000 gives 8333.3333 a month and 277.7778 a day. No period gives neither
// income, a total of 0 gives a monthly 0 but no daily one, and a negative total is divided like
// any other.
TEST(SummaryFigures, TheIncomesFollowThePaybackPeriod)
{
    const struct {
        double total;
        const char *years, *months;
        const char *monthly, *daily; // "" for none
    } cases[] = {
        {100000, "1年", "月", "8333.3333", "277.7778"},
        {100000, "年", "月", "", ""},
        {0, "2年", "月", "0", ""},
        {-1200, "年", "1月", "-1200", "-40"},
        {1e300, "1年", "月", "", ""}, // past the money range
    };
    for (const auto& c : cases) {
        // The amount goes in as equipment with the other parts at 0, so it is the total. A missing
        // income is compared as an empty text, which keeps it apart from a shown "0".
        const SummaryFigures s = summaryFigures(c.total, 0, 0, false, u(c.years), u(c.months));
        EXPECT_EQ(s.monthly ? s.monthly->text() : QString(), u(c.monthly)) << c.total << c.years << c.months;
        EXPECT_EQ(s.daily ? s.daily->text() : QString(), u(c.daily)) << c.total << c.years << c.months;
    }
}

// 2700 x 0.7 = 1890 goes into two cells and 1890 / 30 = 63 into the daily one. Meals run the other
// way, from the day to the month: 33.3 x 0.7 = 23.31, then x 30 = 699.3. Cell 8 must come through
// unchanged.
TEST(StaffProducts, WrittenIntoTheBasicPartAsTheKeypadWritesThem)
{
    BasicPart b;
    b.員工費用[1] = QStringLiteral("2700");
    b.員工費用[2] = QStringLiteral("0.7");
    b.員工費用[4] = QStringLiteral("33.3");
    b.員工費用[8] = QStringLiteral("備註");
    applyStaffProducts(b);
    EXPECT_EQ(b.員工費用[3], QStringLiteral("1890"));
    EXPECT_EQ(b.員工費用[6], QStringLiteral("1890"));
    EXPECT_EQ(b.員工費用[7], QStringLiteral("63"));
    EXPECT_EQ(b.包吃費[2], QStringLiteral("23.31"));
    EXPECT_EQ(b.包吃費[1], QStringLiteral("699.3"));
    EXPECT_EQ(b.員工費用[8], QStringLiteral("備註"));
    // The same as the figures worked out from numbers.
    EXPECT_EQ(plainText(staffFigures(2700, 0.7).dailyCost), b.員工費用[7]);
    EXPECT_EQ(plainText(mealFigures(33.3, 0.7).monthly), b.包吃費[1]);
}

} // namespace
