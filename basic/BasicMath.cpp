#include "BasicMath.h"

#include "Numbers.h"

#include <cmath>

double basicMonthlyTotal(const std::vector<double>& tickedAmounts)
{
    double total = 0;
    for (const double amount : tickedAmounts) {
        const double next = roundHalfEven(total + amount);
        if (std::isfinite(next))
            total = next;
    }
    return total;
}

QString monthlyTotalCaption(double monthlyTotal)
{
    return QStringLiteral("每月基本開支 ") + plainText(monthlyTotal);
}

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
    return UtilitiesLook::Unchanged;
}

StaffFigures staffFigures(double wagePerPerson, double staffCount)
{
    const double wages = wagePerPerson * staffCount;
    return {wages, wages, monthlyToDaily(wages)};
}

MealFigures mealFigures(double mealPerPersonPerDay, double staffCount)
{
    const double daily = mealPerPersonPerDay * staffCount;
    return {daily, dailyToMonthly(daily)};
}
