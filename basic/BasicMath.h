#pragma once

#include "Figures.h"

// What the utilities panel works out from its inputs: the thirty-day conversions of a confirm and
// the panel's look after it. The totals and the staff products are figures of the analysis.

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
