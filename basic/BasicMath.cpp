/*
 * Turns cell amounts into the figures and captions of the basic table. The functions keep no state
 * and touch no controls, so callers read the cells first and write the results back.
 */
#include "BasicMath.h"

#include "Numbers.h"

#include <cmath>

double basicMonthlyTotal(const std::vector<double>& tickedAmounts)
{
    double total = 0;
    // Rounding at each step matters: 0.5 and 0.5 give 0, since each sum of 0.5 goes to the even 0,
    // where one rounding at the end would give 1.
    for (const double amount : tickedAmounts) {
        const double next = roundHalfEven(total + amount);
        if (std::isfinite(next))
            total = next;
    }
    return total;
}

QString monthlyTotalCaption(double monthlyTotal) { return QStringLiteral("每月基本開支 ") + plainText(monthlyTotal); }

QString dailyTotalCaption(double monthlyTotal)
{
    return QStringLiteral("每天基本開支 ") + plainText(monthlyToDaily(monthlyTotal));
}

bool utilityCellsFor(Payment payment, double amount, MonthlyDaily* cells)
{
    switch (payment) {
    case Payment::Monthly:
        *cells = {amount, monthlyToDaily(amount)};
        return true;
    case Payment::Daily:
        *cells = {dailyToMonthly(amount), amount};
        return true;
    case Payment::NotNeeded:
        *cells = {0, 0};
        return true;
    // The cells keep what they held, unlike NotNeeded, which writes zeros.
    case Payment::NotChosen:
        break;
    }
    return false;
}

UtilitiesLook utilitiesLookAfterConfirm(double monthlyElectricity, double monthlyWater)
{
    if (monthlyElectricity > 0 || monthlyWater > 0)
        return UtilitiesLook::Table;
    if (monthlyElectricity == 0 && monthlyWater == 0)
        return UtilitiesLook::Collapsed;
    // Reached with a negative amount and no positive one, such as -5 and 0.
    return UtilitiesLook::Unchanged;
}

namespace {
// The value a cell shows once the number is written into it: 2700 x 0.7 is 1889.9999999999998,
// shown as 1890, and the figures worked out from that cell must agree with what it shows.
double shown(double value) { return std::isfinite(value) ? parseLenient(plainText(value)) : value; }
} // namespace

StaffFigures staffFigures(double wagePerPerson, double staffCount)
{
    // The unrounded product would make 1889.9999999999998 / 30 truncate to 62; the shown 1890
    // gives 63.
    const double wages = wagePerPerson * staffCount;
    return {wages, shown(wages), monthlyToDaily(shown(wages))};
}

MealFigures mealFigures(double mealPerPersonPerDay, double staffCount)
{
    const double daily = mealPerPersonPerDay * staffCount;
    return {daily, dailyToMonthly(shown(daily))};
}
