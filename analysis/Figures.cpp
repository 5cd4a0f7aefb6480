/*
 * Works out the figures of an analysis from the texts of its cells. Numbers flow from a row to its
 * table's sums, on to the equipment and materials sums, and with the basic monthly total into the
 * investment summary. Intermediate results pass through plainValue or a text and back, so a later
 * step starts from what a cell would show. The functions keep no state: figuresOf runs the whole
 * chain in the needed order, and a caller that keeps its figures can run single steps, provided it
 * keeps that order.
 */
#include "Figures.h"

#include "Numbers.h"

#include <cmath>

namespace {

// The value a cell shows once the number is written into it: 2700 x 0.7 is 1889.9999999999998,
// shown as 1890, and the figures worked out from that cell must agree with what it shows.
double shown(double value) { return std::isfinite(value) ? parseLenient(plainText(value)) : value; }

std::optional<double> numberOf(const std::optional<QString>& text) { return numberOfCell(text); }
std::optional<QString> textOf(std::optional<double> value) { return textOfNumber(value); }

// One write of the staff products: the target keeps its text when it is missing or the result
// cannot be had.
void write(std::optional<QString>& target, std::optional<QString> result)
{
    // A missing target is not created, and a missing result does not clear the old text.
    if (target && result)
        target = std::move(result);
}

std::optional<double> product(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return std::nullopt;
    return *a * *b;
}

} // namespace

std::optional<double> numberOfCell(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = parseLenient(*text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> textOfNumber(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return plainText(*value);
}

QString rowTotalText(const QString& price, const QString& quantity)
{
    return plainText(productOf(price, quantity));
}

QString goodsProfitText(const QString& purchase, const QString& selling, const QString& quantity)
{
    return plainText((parseLenient(selling) - parseLenient(purchase)) * parseLenient(quantity));
}

// The row's own total and profit texts are not read. Price 100, sale price 150 and quantity 4 give
// a total of 400 and, for goods, a profit of 200; for other tables the profit stays 0.
RowFigures rowFigures(const CostRow& row, bool goods)
{
    RowFigures f;
    f.quantity = parseLenient(row.quantity);
    f.total = plainValue(productOf(row.price, row.quantity));
    if (goods)
        f.profit = plainValue((parseLenient(row.salePrice) - parseLenient(row.price)) * f.quantity);
    return f;
}

CostTableFigures costTableFigures(const std::vector<CostRow>& rows, const std::vector<RowFigures>& figures)
{
    CostTableFigures sums;
    // Rows and figures are paired by index, so the shorter list sets the bound and an unpaired
    // entry adds nothing.
    const size_t n = std::min(rows.size(), figures.size());
    for (size_t i = 0; i < n; ++i) {
        if (!rows[i].included)
            continue;
        const RowFigures& f = figures[i];
        sums.amount = plainValue(sums.amount + f.total);
        sums.quantity = plainValue(sums.quantity + f.quantity);
        sums.profit = plainValue(sums.profit + f.profit);
    }
    return sums;
}

void equipmentSums(const std::array<std::vector<CostRow>, kCostTableCount>& tables,
                   const std::array<std::vector<RowFigures>, kCostTableCount>& figures, Figures& out)
{
    // Row by row through the categories in turn, as one running sum: rounded at each step, it
    // need not equal the categories' sums added.
    double amount = 0;
    double quantity = 0;
    for (int k = 0; k < kEquipmentTableCount; ++k) {
        const std::vector<CostRow>& rows = tables[static_cast<size_t>(k)];
        const std::vector<RowFigures>& f = figures[static_cast<size_t>(k)];
        const size_t n = std::min(rows.size(), f.size());
        for (size_t i = 0; i < n; ++i) {
            if (!rows[i].included)
                continue;
            amount = plainValue(amount + f[i].total);
            quantity = plainValue(quantity + f[i].quantity);
        }
    }
    // The sums replace the old values rather than adding to them, so the function can be run again
    // on the same figures.
    out.equipmentAmount = amount;
    out.equipmentQuantity = quantity;
}

// Reads the sums already stored in out.tables, so costTableFigures must have run for both tables
// first.
void materialsSums(Figures& out)
{
    const CostTableFigures& materials = out.tables[kMaterialsTable];
    const CostTableFigures& goods = out.tables[kGoodsTable];
    out.materialsAmount = plainValue(materials.amount + goods.amount);
    out.materialsQuantity = plainValue(materials.quantity + goods.quantity);
}

double basicMonthlyTotal(const std::vector<double>& tickedAmounts)
{
    double total = 0;
    for (const double amount : tickedAmounts) {
        // Rounding inside the loop makes the order count: 1 then 0.5 gives 1.5, rounded to 2,
        // while 0.5 first is rounded to 0 and then gives 1.
        const double next = roundHalfEven(total + amount);
        // After a skipped addition the total keeps its last finite value, and the later amounts
        // are still added to it.
        if (std::isfinite(next))
            total = next;
    }
    return total;
}

// A position in the list below is the index of the box in 基本勾選, so the two orders must stay the
// same: box 1 adds element 3 of 基本租金, the deposit. With no box ticked the result is empty and the
// monthly total 0.
std::vector<double> basicTickedAmounts(const BasicPart& b)
{
    // The cell each include box adds.
    const std::pair<BasicArray, int> added[9] = {
        {BasicArray::基本租金, 1}, {BasicArray::基本租金, 3}, {BasicArray::基本租金, 4},
        {BasicArray::使用電費, 1}, {BasicArray::使用水費, 1}, {BasicArray::員工費用, 3},
        {BasicArray::包吃費, 1},   {BasicArray::包住費, 1},   {BasicArray::住宿開銷, 1},
    };
    std::vector<double> ticked;
    for (size_t i = 0; i < 9; ++i)
        if (b.基本勾選[i])
            ticked.push_back(parseLenient(b.cell(added[i].first, added[i].second)));
    return ticked;
}

void basicFigures(const BasicPart& basic, Figures& out)
{
    out.basicMonthly = basicMonthlyTotal(basicTickedAmounts(basic));
    out.basicPublished = plainValue(out.basicMonthly);
}

QString monthlyTotalCaption(double monthlyTotal) { return QStringLiteral("每月基本開支 ") + plainText(monthlyTotal); }

QString dailyTotalCaption(double monthlyTotal)
{
    return QStringLiteral("每天基本開支 ") + plainText(monthlyToDaily(monthlyTotal));
}

// With 1000 per person and 3 staff, wages and monthly cost are 3000 and the daily cost is 100. The
// braces fill the fields in the order StaffFigures declares them.
StaffFigures staffFigures(double wagePerPerson, double staffCount)
{
    const double wages = wagePerPerson * staffCount;
    return {wages, shown(wages), monthlyToDaily(shown(wages))};
}

MealFigures mealFigures(double mealPerPersonPerDay, double staffCount)
{
    const double daily = mealPerPersonPerDay * staffCount;
    return {daily, dailyToMonthly(shown(daily))};
}

void applyStaffProducts(StaffCells& c)
{
    auto& staff = c.員工費用;
    auto& meals = c.包吃費;
    // The order matters, as later writes read cells that earlier ones set. Wage 1000, head count 3
    // and meal cost 50 give wages 3000, monthly cost 3000, daily cost 100, daily meals 150 and
    // monthly meals 4500.
    write(staff[3], textOf(product(numberOf(staff[1]), numberOf(staff[2]))));
    write(staff[6], textOf(numberOf(staff[3])));
    // Read back from the cell, not taken from the product: if the first write was skipped, the
    // daily cost follows the wages text already there.
    const auto wages = numberOf(staff[3]);
    write(staff[7], textOf(wages ? std::optional(monthlyToDaily(*wages)) : std::nullopt));
    write(meals[2], textOf(product(numberOf(staff[4]), numberOf(staff[2]))));
    const auto daily = numberOf(meals[2]);
    write(meals[1], textOf(daily ? std::optional(dailyToMonthly(*daily)) : std::nullopt));
}

// Only elements 0 to 7 of the staff and 0 to 2 of the meals are copied, so the remarks in elements
// 8 and 3 stay out of reach.
void applyStaffProducts(BasicPart& basic)
{
    StaffCells cells;
    for (int i = 0; i < 8; ++i)
        cells.員工費用[i] = basic.員工費用[static_cast<size_t>(i)];
    for (int i = 0; i < 3; ++i)
        cells.包吃費[i] = basic.包吃費[static_cast<size_t>(i)];
    applyStaffProducts(cells);
    for (int i = 0; i < 8; ++i)
        basic.員工費用[static_cast<size_t>(i)] = *cells.員工費用[i];
    for (int i = 0; i < 3; ++i)
        basic.包吃費[static_cast<size_t>(i)] = *cells.包吃費[i];
}

int paybackMonths(const QString& yearsText, const QString& monthsText)
{
    // An entry matches at most once in its loop, so "2年" with "6月" gives 24 + 6 = 30. The bare "年"
    // and "月" of a fresh analysis match nothing and leave 0.
    int months = 0;
    for (int y = 1; y <= 10; ++y)
        if (yearsText == QString::number(y) + QStringLiteral("年"))
            months += 12 * y;
    for (int m = 1; m <= 12; ++m)
        if (monthsText == QString::number(m) + QStringLiteral("月"))
            months += m;
    return months;
}

std::optional<Money> monthlyIncome(double total, int months)
{
    // A period of 0 means none was chosen; returning here also avoids a division by zero.
    if (months == 0)
        return std::nullopt;
    return Money::fromDouble(total / double(months));
}

std::optional<Money> dailyIncome(const Money& monthly) { return Money::fromDouble(monthly.toDouble() / 30.0); }

SummaryFigures summaryFigures(double equipmentAmount, double materialsAmount, double basicMonthly,
                              bool materialsOpen, const QString& years, const QString& months)
{
    SummaryFigures s;
    // A sum that overflowed stays so, to be shown as too large, never as 0.
    s.total = plainValue(equipmentAmount + (materialsOpen ? materialsAmount : 0) + basicMonthly);

    s.months = paybackMonths(years, months);
    // Each income is worked out from the one before as its text reads back.
    s.monthly = monthlyIncome(s.total.value_or(0), s.months);
    // A missing monthly income counts as 0 and so gives no daily income either. A total of 36000
    // over 12 months gives 3000 a month and 100 a day.
    const double monthlyValue = s.monthly ? parseLenient(s.monthly->text()) : 0;
    if (monthlyValue != 0)
        if (const auto perMonth = Money::fromDouble(monthlyValue))
            s.daily = dailyIncome(*perMonth);
    return s;
}

Figures figuresOf(const Analysis& a)
{
    Figures f;
    std::array<std::vector<RowFigures>, kCostTableCount> rows;
    for (int t = 0; t < kCostTableCount; ++t) {
        const auto& table = a.tables[static_cast<size_t>(t)];
        auto& out = rows[static_cast<size_t>(t)];
        out.reserve(table.size());
        for (const CostRow& row : table)
            out.push_back(rowFigures(row, t == kGoodsTable));
        f.tables[static_cast<size_t>(t)] = costTableFigures(table, out);
    }
    // The row figures of the tables must be complete by now, as the equipment sums go through the
    // rows again instead of adding the table sums.
    equipmentSums(a.tables, rows, f);
    materialsSums(f);
    basicFigures(a.basic, f);
    // Comes last because it reads the three sums set above. Here basicPublished always matches the
    // current cells, whereas a caller that keeps its figures may hold an earlier one.
    f.summary = summaryFigures(f.equipmentAmount, f.materialsAmount, f.basicPublished, a.materialsOpen, a.回收年, a.回收月);
    return f;
}
