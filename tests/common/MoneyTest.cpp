/*
 * Checks Money, a fixed-point amount held as a qint64 count of ten-thousandths, so that 8333.3333
 * has the raw value 83333333. The table cases go from a double through fromDouble to the raw
 * count, the whole part and the text; doubles that are out of range or not finite must give no
 * value. The last test starts from raw counts instead, to reach both ends of the qint64 range
 * exactly.
 */
#include "Money.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct MoneyCase {
    const char* name;
    double value;
    qint64 raw;
    qint64 whole;
    const char* text;
};

class MoneyFromDouble : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyFromDouble, RoundsToTheTenThousandthHalvesToEven)
{
    const MoneyCase& c = GetParam();
    const std::optional<Money> m = Money::fromDouble(c.value);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->raw(), c.raw);
    EXPECT_EQ(m->wholePart(), c.whole);
    EXPECT_EQ(m->text(), QString::fromLatin1(c.text));
}

// Near 9e14 doubles lie 0.125 apart, but near 9e18 they lie 1024 apart.
// LargeKeepsEveryTenThousandth therefore needs a product more exact than value * 10000 computed as
// a double, which could not end in 1250.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyFromDouble,
    ::testing::Values(
        MoneyCase{"MonthlyIncome", 100000.0 / 12, 83333333, 8333, "8333.3333"},
        MoneyCase{"DailyIncome", 8333.3333 / 30, 2777778, 277, "277.7778"},
        MoneyCase{"RoundsUpBeforeTheWholePart", 99.99996, 1000000, 100, "100"},
        MoneyCase{"Whole", 5000, 50000000, 5000, "5000"}, MoneyCase{"NegativeHalf", -0.5, -5000, 0, "-0.5"},
        MoneyCase{"NegativeTruncatesTowardZero", -1234.56789, -12345679, -1234, "-1234.5679"},
        MoneyCase{"Zero", 0, 0, 0, "0"}, MoneyCase{"MinusZero", -0.0, 0, 0, "0"},
        MoneyCase{"TinyRoundsToZero", 0.00004, 0, 0, "0"}, MoneyCase{"LeadingZeroOfFraction", 1.05, 10500, 1, "1.05"},
        // 0.00015 is a little below the half in binary; 0.00025 a little above.
        MoneyCase{"JustBelowHalf", 0.00015, 1, 0, "0.0001"}, MoneyCase{"JustAboveHalf", 0.00025, 3, 0, "0.0003"},
        // value * 10000 exactly halfway: to the even neighbour.
        MoneyCase{"ExactHalfDown", 1.0 / 32, 312, 0, "0.0312"}, MoneyCase{"ExactHalfUp", 3.0 / 32, 938, 0, "0.0938"},
        MoneyCase{"NegativeExactHalf", -1.0 / 32, -312, 0, "-0.0312"},
        MoneyCase{"LargeWithinRange", 900000000000000.0, 9000000000000000000LL, 900000000000000, "900000000000000"},
        MoneyCase{"LargeKeepsEveryTenThousandth", 900000000000000.125, 9000000000000001250LL, 900000000000000,
                  "900000000000000.125"},
        MoneyCase{"NearTheTop", 922337203685477.5, 9223372036854775000LL, 922337203685477, "922337203685477.5"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MoneyFromDouble, OutsideTheRangeOrNotFiniteIsNothing)
{
    // The top raw count is 9223372036854775807. 922337203685477.6 would need about
    // 9223372036854776000 and overflow, while 922337203685477.5 in the table above still fits.
    for (double value : {1e20, -1e20, 922337203685477.6, -922337203685477.7, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(Money::fromDouble(value).has_value());
    }
}

TEST(MoneyText, ExtremesOfTheRange)
{
    EXPECT_EQ(Money::fromRaw(std::numeric_limits<qint64>::max()).text(), QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(Money::fromRaw(std::numeric_limits<qint64>::min()).text(), QStringLiteral("-922337203685477.5808"));
    // The whole part is cut toward zero, so raw -1 below gives 0 and its sign survives only in the
    // text.
    EXPECT_EQ(Money::fromRaw(std::numeric_limits<qint64>::min()).wholePart(), -922337203685477LL);
    EXPECT_EQ(Money::fromRaw(-1).text(), QStringLiteral("-0.0001"));
    EXPECT_EQ(Money::fromRaw(-1).wholePart(), 0);
    EXPECT_EQ(Money::fromRaw(83333333).toDouble(), 8333.3333);
}

} // namespace
