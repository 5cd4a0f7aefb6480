/*
 * Works out the monthly and daily cells of a utility, keeping the given amount and deriving its
 * counterpart, and picks the look of the panel after a confirm.
 */
#include "BasicMath.h"

#include "Numbers.h"

// False means that no option was chosen; *cells is then left untouched.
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
    // Reached when neither amount is positive and they are not both 0, such as -5 and 0.
    return UtilitiesLook::Unchanged;
}
