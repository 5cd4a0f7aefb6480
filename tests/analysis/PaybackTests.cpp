/*
 * Checks paybackMonths against a table of year and month texts: 2年 with 6月 gives 2 * 12 + 6 = 30,
 * while 2 年, with a space, gives 0.
 */
#include "Figures.h"

#include <gtest/gtest.h>

namespace {

TEST(PaybackMonths, MatchesTheListedEntriesExactly)
{
    const struct {
        const char* years;
        const char* months;
        int expected;
    } cases[] = {
        {"1年", "月", 12},   {"2年", "6月", 30}, {"10年", "12月", 132}, {"年", "月", 0},
        {"關閉", "關閉", 0}, {"2 年", "月", 0},  {"年", "11月", 11},    {"11年", "13月", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paybackMonths(QString::fromUtf8(c.years), QString::fromUtf8(c.months)), c.expected)
            << c.years << c.months;
}

} // namespace
