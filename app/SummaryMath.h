#pragma once

#include "Money.h"

#include <QString>
#include <optional>

// The payback period in months from the texts of the year and month boxes; anything but the
// listed entries ("1年".."10年", "1月".."12月"), matched exactly, counts 0.
int paybackMonths(const QString& yearsText, const QString& monthsText);

// The monthly income needed to earn the total back in the given months, rounded to the
// ten-thousandth; nothing when the period is 0 or the quotient does not fit the money type.
std::optional<Money> monthlyIncome(double total, int months);

// The daily income from the four-decimal monthly income (a thirty-day month).
std::optional<Money> dailyIncome(const Money& monthly);
