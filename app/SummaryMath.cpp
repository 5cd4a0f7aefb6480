/*
 * Turns the chosen payback period into months, and a total into the monthly and daily income it
 * calls for.
 */
#include "SummaryMath.h"

int paybackMonths(const QString& yearsText, const QString& monthsText)
{
    int months = 0;
    // "2年" with "3月" gives 24 + 3 = 27; a text that matches no entry adds nothing.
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
    if (months == 0)
        return std::nullopt;
    return Money::fromDouble(total / double(months));
}

std::optional<Money> dailyIncome(const Money& monthly) { return Money::fromDouble(monthly.toDouble() / 30.0); }
