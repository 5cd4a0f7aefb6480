#pragma once

#include "Analysis.h"
#include "Money.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Every figure of an analysis, worked out from its cells in one place. A cell's number is its
// lenient value; a sum is kept as a number rounded at every step exactly as one kept as the plain
// decimal text would be (plainValue), so the figures read the same as the texts the window shows.

// A cost-table row: the total is price times quantity, a goods row's profit is (sale price -
// purchase price) x quantity, each as its plain decimal text; a loss is negative.
QString rowTotalText(const QString& price, const QString& quantity);
QString goodsProfitText(const QString& purchase, const QString& selling, const QString& quantity);

// A row's numbers as its table's sums add them.
struct RowFigures {
    double total = 0;    // the total as its cell shows it
    double quantity = 0; // the quantity's lenient value
    double profit = 0;   // goods: the profit as its cell shows it
};
RowFigures rowFigures(const CostRow& row, bool goods);

// The sums of one cost table over its ticked rows.
struct CostTableFigures {
    double amount = 0;
    double quantity = 0;
    double profit = 0; // goods only
    friend bool operator==(const CostTableFigures&, const CostTableFigures&) = default;
};

// The basic monthly total: the ticked amounts added in order, the running sum made a whole number
// (halves to the even neighbour) after every addition, not once at the end. An addition that would
// leave the range of a double is skipped.
double basicMonthlyTotal(const std::vector<double>& tickedAmounts);
// The lenient values of the cells that the ticked include boxes add, in the order of the boxes:
// rent, deposit, transfer fee, electricity, water, wages, meals, lodging rent, lodging costs.
std::vector<double> basicTickedAmounts(const BasicPart& basic);

QString monthlyTotalCaption(double monthlyTotal); // "每月基本開支 " and the total
QString dailyTotalCaption(double monthlyTotal);   // "每天基本開支 " and the total / 30, truncated

// The staff rows: wages of all staff, the lower row's monthly and daily cost, and the meals. The
// figures worked out from a product start from the product as its cell shows it.
struct StaffFigures {
    double wages = 0;       // wage per person x number of staff
    double monthlyCost = 0; // the same, as shown
    double dailyCost = 0;   // that / 30, truncated
};
StaffFigures staffFigures(double wagePerPerson, double staffCount);

struct MealFigures {
    double daily = 0;   // meal cost per person per day x number of staff
    double monthly = 0; // daily, as shown, x 30
};
MealFigures mealFigures(double mealPerPersonPerDay, double staffCount);

// A cell's number as the staff products and the keypad read it: none for a missing cell or for a
// number too large for a double.
std::optional<double> numberOfCell(const std::optional<QString>& text);
// The plain decimal text of a number; none for no number or one that is not finite.
std::optional<QString> textOfNumber(std::optional<double> value);

// The staff cells the staff products read and write, by element; nullopt for a cell that does
// not exist.
struct StaffCells {
    std::optional<QString> 員工費用[8]; // 1 wage, 2 head count, 3 wages, 4 meal cost, 6 and 7 staff cost
    std::optional<QString> 包吃費[3];   // 1 monthly meals, 2 daily meals
};

// The five writes of the staff products, in order, each reading the texts as the earlier ones left
// them: wages = wage x head count, monthly staff cost = wages, daily staff cost = wages / 30
// truncated, daily meals = meal cost x head count, monthly meals = daily meals x 30. A cell whose
// number is too large to read, or a result that is not finite, leaves its target as it was.
void applyStaffProducts(StaffCells& cells);
void applyStaffProducts(BasicPart& basic);

// The payback period in months from the texts of the year and month boxes; anything but the
// listed entries ("1年".."10年", "1月".."12月"), matched exactly, counts 0.
int paybackMonths(const QString& yearsText, const QString& monthsText);

// The monthly income needed to earn the total back in the given months, rounded to the
// ten-thousandth; nothing when the period is 0 or the quotient does not fit the money type.
std::optional<Money> monthlyIncome(double total, int months);

// The daily income from the four-decimal monthly income (a thirty-day month).
std::optional<Money> dailyIncome(const Money& monthly);

// The investment summary. The total is the equipment amount plus the basic monthly total, with
// the materials amount between them while the materials section is open; a sum that is not finite
// leaves the total that was shown before (none yet: nothing shown).
struct SummaryFigures {
    std::optional<double> total;       // the total shown
    int months = 0;                    // the payback period
    std::optional<Money> monthly;      // the monthly income needed
    std::optional<Money> daily;        // the daily income needed
    friend bool operator==(const SummaryFigures&, const SummaryFigures&) = default;
};
SummaryFigures summaryFigures(double equipmentAmount, double materialsAmount, double basicMonthly,
                              bool materialsOpen, const QString& years, const QString& months);

// Every figure of one analysis.
struct Figures {
    std::array<CostTableFigures, kCostTableCount> tables; // 總結說明(k), 20/21 and 22/23/26
    double equipmentAmount = 0;   // 共計金額: every ticked equipment row, category by category
    double equipmentQuantity = 0; // 共計數量 of the equipment
    double materialsAmount = 0;   // 共計金額 of the materials and the goods (總結說明(24))
    double materialsQuantity = 0; // 共計數量 of the materials and the goods (總結說明(25))
    double basicMonthly = 0;      // the basic monthly total as worked out
    double basicPublished = 0;    // the same as its plain decimal text reads back (the summary adds it)
    SummaryFigures summary;
    friend bool operator==(const Figures&, const Figures&) = default;
};

// The figures of an analysis worked out from nothing (no total shown before).
Figures figuresOf(const Analysis& analysis);

// The parts of the figures, for one who keeps the rest: a table's sums from its rows' figures,
// the equipment sums over the ten categories' rows, and the materials sums from the two tables'.
CostTableFigures costTableFigures(const std::vector<CostRow>& rows, const std::vector<RowFigures>& figures);
void equipmentSums(const std::array<std::vector<CostRow>, kCostTableCount>& tables,
                   const std::array<std::vector<RowFigures>, kCostTableCount>& figures, Figures& out);
void materialsSums(Figures& out);
void basicFigures(const BasicPart& basic, Figures& out);
