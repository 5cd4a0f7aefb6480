#pragma once

#include <QString>

#include <vector>

// The arithmetic of the basic table: the monthly and daily totals, the thirty-day conversions of
// the utilities and the staff products. Amounts come in as the lenient values of their cells.

// The ticked amounts added in order, the running sum made a whole number (halves to the even
// neighbour) after every addition, not once at the end. An addition that would leave the range of
// a double is skipped.
double basicMonthlyTotal(const std::vector<double>& tickedAmounts);

QString monthlyTotalCaption(double monthlyTotal); // "每月基本開支 " and the total
QString dailyTotalCaption(double monthlyTotal);   // "每天基本開支 " and the total / 30, truncated

struct MonthlyDaily {
    double monthly = 0;
    double daily = 0;
};

// How a utility is paid, as chosen in the utilities panel.
enum class Payment { NotChosen, Monthly, Daily, NotNeeded };

// The electricity or water cells a confirm writes: nothing when no option was chosen.
bool utilityCellsFor(Payment payment, double amount, MonthlyDaily* cells);

// What the utilities panel shows after a confirm, from the monthly amounts as they then stand.
enum class UtilitiesLook { Table, Collapsed, Unchanged };
UtilitiesLook utilitiesLookAfterConfirm(double monthlyElectricity, double monthlyWater);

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
