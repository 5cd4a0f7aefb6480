/*
 * Tests the conversions between typed text, doubles and whole numbers. parseLenient reads the
 * number at the start of a text, plainText writes a double in plain decimal with at most fifteen
 * significant digits, and plainValue gives the number that this text stands for. Several tests
 * chain them, because an amount that is written and read back must not drift. The rest covers
 * rounding halves to even, narrowing to 16, 32 and 64 bits with a success flag, and converting
 * between monthly and daily amounts on a thirty-day month.
 */
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ParseCase {
    QString text;
    double value;
};

class LenientParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LenientParse, ReadsTheLeadingNumber)
{
    const ParseCase& c = GetParam();
    // Starts as false so that the test passes only if parseLenient sets the flag itself.
    bool ok = false;
    const double value = parseLenient(c.text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, c.value) << c.text.toStdString();
    // Minus zero compares equal to 0, so the check above would let it through; the sign bit has to
    // be tested on its own.
    EXPECT_FALSE(std::signbit(value) && value == 0.0) << "minus zero from " << c.text.toStdString();
}

// Reading stops at the first character that can't continue the number: 12.5.3 gives 12.5, 1,500
// gives 1, and 1e5 gives 1 because exponents aren't read. Leading blanks and one sign are
// accepted, but "- 5" and "+-5" have no digit right after the sign and give 0. Text without a
// number is 0 and still a success, so ok can't tell an empty field from a typed zero. A fraction
// too small for a double also succeeds as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, LenientParse,
    ::testing::Values(ParseCase{QString(), 0}, ParseCase{QStringLiteral("."), 0}, ParseCase{QStringLiteral("-"), 0},
                      ParseCase{QStringLiteral("-0"), 0}, ParseCase{QStringLiteral("abc"), 0},
                      ParseCase{QStringLiteral("12.5.3"), 12.5}, ParseCase{QStringLiteral(" -7x"), -7},
                      ParseCase{QStringLiteral("\t +3.25 元"), 3.25}, ParseCase{QStringLiteral("1,500"), 1},
                      ParseCase{QStringLiteral("1e5"), 1}, ParseCase{QStringLiteral(".5"), 0.5},
                      ParseCase{QStringLiteral("5."), 5}, ParseCase{QStringLiteral("- 5"), 0},
                      ParseCase{QStringLiteral("+-5"), 0}, ParseCase{QStringLiteral("007"), 7},
                      ParseCase{QStringLiteral("１２"), 0}, // full-width digits are not digits here
                      ParseCase{QStringLiteral("0.1"), 0.1},
                      ParseCase{QStringLiteral("123456789012345678"), 123456789012345678.0},
                      ParseCase{QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1"), 0}));

TEST(LenientParse, OverflowIsAFailureNotInfinity)
{
    // Here ok starts as true, so the failure has to be written. The value returned with it is 0,
    // which looks like a real amount unless the caller checks ok.
    for (const QString& text :
         {QStringLiteral("1") + QString(400, u'0'), QStringLiteral("-9") + QString(320, u'9') + QStringLiteral(".5")}) {
        bool ok = true;
        EXPECT_EQ(parseLenient(text, &ok), 0.0);
        EXPECT_FALSE(ok);
    }
    // The largest double still reads.
    bool ok = false;
    // 18 digits and 291 zeros make the 309 digits of the largest double.
    EXPECT_EQ(parseLenient(QStringLiteral("179769313486231570") + QString(291, u'0'), &ok),
              std::numeric_limits<double>::max());
    EXPECT_TRUE(ok);
}

struct TextCase {
    double value;
    const char* text;
};

class PlainText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PlainText, WritesPlainDecimal)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(plainText(c.value), QString::fromUtf8(c.text));
}

// Two limits apply: fifteen significant digits and fifteen places after the point. The first turns
// 123456789012345678 into 123456789012346 followed by three zeros. The second cuts
// 0.0012345678901234567 to 0.001234567890123, which has only thirteen significant digits. Values
// that round to zero lose their sign, large ones are written without an exponent, and infinity and
// NaN give a message in place of digits.
INSTANTIATE_TEST_SUITE_P(
    Values, PlainText,
    ::testing::Values(TextCase{0.1 + 0.2, "0.3"}, TextCase{1e15, "1000000000000000"}, TextCase{-0.0, "0"},
                      TextCase{0.0, "0"}, TextCase{123456789012345678.0, "123456789012346000"}, TextCase{2.5, "2.5"},
                      TextCase{1e-5, "0.00001"}, TextCase{-1234.5, "-1234.5"}, TextCase{8333.3333, "8333.3333"},
                      TextCase{2400, "2400"}, TextCase{-2400, "-2400"}, TextCase{999999999999999.0, "999999999999999"},
                      TextCase{-999999999999999.0, "-999999999999999"}, TextCase{100000.0 / 3.0, "33333.3333333333"},
                      TextCase{0.1234567890123456, "0.123456789012346"}, TextCase{9.9999999999999995, "10"},
                      TextCase{999999999999999.9, "1000000000000000"}, TextCase{1e21, "1000000000000000000000"},
                      TextCase{0.0012345678901234567, "0.001234567890123"}, // fifteen places after the point
                      TextCase{4e-16, "0"},                                 // rounds to zero at fifteen places
                      TextCase{-4e-16, "0"}, TextCase{6e-16, "0.000000000000001"}, TextCase{kInf, "數目過大"},
                      TextCase{-kInf, "數目過大"}, TextCase{kNaN, "數目過大"}));

TEST(PlainText, ReadsBackThroughTheLenientParse)
{
    for (double value : {0.3, 2.5, 1500.0, -7.25, 8333.3333, 277.7778, 1e15, 12345.678901234}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(parseLenient(plainText(value)), value);
    }
}

// The largest double and those next to it: the nearest fifteen digits would lie beyond it, so the
// digits below are written, and the text reads back as a number written the same again.
TEST(PlainText, NumbersAtTheLargestDoubleReadBackAsTheNumberWritten)
{
    const double largest = std::numeric_limits<double>::max();
    const double cases[] = {largest, -largest, std::nextafter(largest, 0.0), 1.797693134862315e308, 1.79769313486231e308};
    for (const double value : cases) {
        SCOPED_TRACE(value);
        const QString text = plainText(value);
        bool ok = false;
        const double back = parseLenient(text, &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(std::isfinite(back));
        EXPECT_EQ(plainText(back), text);
        // For finite values plainValue must equal writing the number and reading it back.
        EXPECT_EQ(plainValue(value), back);
    }
    // To fifteen digits the largest double, 1.7976931348623157e308, would round up to
    // 1.79769313486232e308, which no double can hold. The digits are cut to ...231 instead, and 15
    // digits with 294 zeros give the 309 places.
    EXPECT_EQ(plainText(largest), QStringLiteral("179769313486231") + QString(294, u'0'));
    EXPECT_EQ(plainText(1e308), QStringLiteral("1") + QString(308, u'0'));
}

// Two amounts of 10^308 overflow their sum; kept as a number it stays overflowed, never 0.
TEST(PlainText, ASumThatOverflowsStaysOverflowed)
{
    // plainValue can't simply go through the text here: infinity is written as a message without
    // digits, which parseLenient would read as a successful 0.
    const double sum = plainValue(plainValue(1e308) + plainValue(1e308));
    EXPECT_TRUE(std::isinf(sum));
    EXPECT_TRUE(std::isinf(plainValue(sum + 5)));
    EXPECT_TRUE(std::isinf(plainValue(-sum)));
}

// A running sum kept as a number adds up to what the same sum kept as text, read back and written
// again at every step, comes to: whole amounts, fractions, and beyond fifteen digits.
TEST(PlainText, ASumKeptAsANumberAddsUpAsOneKeptAsText)
{
    const double amounts[] = {1500, 0.1, 0.2, 100000.0 / 3.0, 2.5,      -7.25, 999999999999999.0, 12.345678901234567,
                              1e15, 3,   0.7, -1e15,          8333.3333};
    QString asText = QStringLiteral("0");
    double asNumber = 0;
    for (double amount : amounts) {
        SCOPED_TRACE(amount);
        // The amount is rounded to its plain text before it is added, and the sum is rounded again
        // afterwards. The numeric version below does both with plainValue; leaving out either one
        // could let the two sums part.
        asText = plainText(parseLenient(asText) + parseLenient(plainText(amount)));
        asNumber = plainValue(asNumber + plainValue(amount));
        EXPECT_EQ(plainText(asNumber), asText);
    }
}

// What fits reads back from its plain text as the same number; what does not fit would not.
TEST(PlainText, AFittingNumberReadsBackAsItselfAndALongerOneDoesNot)
{
    const QString largest = QStringLiteral("17976931348623157") + QString(292, u'0'); // the largest double, 309 digits
    const struct {
        QString text;
        bool fits;
    } cases[] = {
        {QStringLiteral("999999999999999"), true},
        {QStringLiteral("-123456789012.345"), true},
        {QStringLiteral("0.000000000000001"), true},
        {QStringLiteral("00000123456789012345"), true},
        {QStringLiteral(" 12.5元"), true},
        {QStringLiteral("1500,25"), true},
        {QStringLiteral("電鍋1234567890123456789"), true},
        {QString(), true},
        {QStringLiteral("1234567890123456"), false},
        {QStringLiteral("0.0000000000000001"), false},
        {QStringLiteral("99999999999999.99"), false},
        {QStringLiteral("12345678901234567abc"), false},
        {largest, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(fitsPlainText(c.text), c.fits);
        bool typedOk = false, readOk = false;
        const double typed = parseLenient(c.text, &typedOk);
        const double read = parseLenient(plainText(typed), &readOk);
        ASSERT_TRUE(typedOk);
        // The claim is checked both ways, so fitsPlainText may neither accept a number that
        // changes on the way through text nor refuse one that survives it.
        if (c.fits)
            EXPECT_TRUE(readOk && read == typed);
        else
            EXPECT_FALSE(readOk && read == typed);
    }
}

struct RoundCase {
    double value;
    double rounded;
};

class HalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(HalfEven, RoundsHalvesToTheEvenNeighbour)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

// Several values defeat adding 0.5 and rounding down. 0.49999999999999994 + 0.5 comes to 1 in
// double arithmetic, though the answer is 0. 4503599627370497 is already whole, but adding 0.5 to
// it moves it to the next even number. The neighbours of 2.5 show that only an exact half goes to
// the even side.
INSTANTIATE_TEST_SUITE_P(Values, HalfEven,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                                           RoundCase{37.5, 38}, RoundCase{13.5, 14}, RoundCase{2.4999999999999996, 2},
                                           RoundCase{2.5000000000000004, 3}, RoundCase{-0.4, 0}, RoundCase{-1.6, -2},
                                           RoundCase{0.49999999999999994, 0},
                                           RoundCase{4503599627370497.0, 4503599627370497.0}, RoundCase{1e300, 1e300}));

TEST(HalfEven, NonFiniteStaysAsItIs)
{
    EXPECT_EQ(roundHalfEven(kInf), kInf);
    // NaN is unequal even to itself, so it needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(roundHalfEven(kNaN)));
}

// Expected results of one value at three widths. They are all held as int64_t, and the flag beside
// each tells whether the rounded value fits that width.
struct IntCase {
    double value;
    int64_t int16;
    bool int16Fits;
    int64_t int32;
    bool int32Fits;
    int64_t int64;
    bool int64Fits;
};

class WholeNumber : public ::testing::TestWithParam<IntCase> {};

TEST_P(WholeNumber, RoundsHalfEvenAndSaturates)
{
    const IntCase& c = GetParam();
    // ok is set to the opposite of the expected flag before each call, so a function that leaves
    // it alone fails the test.
    bool ok = !c.int16Fits;
    EXPECT_EQ(toInt16HalfEven(c.value, &ok), c.int16);
    EXPECT_EQ(ok, c.int16Fits);
    ok = !c.int32Fits;
    EXPECT_EQ(toInt32HalfEven(c.value, &ok), c.int32);
    EXPECT_EQ(ok, c.int32Fits);
    ok = !c.int64Fits;
    EXPECT_EQ(toInt64HalfEven(c.value, &ok), c.int64);
    EXPECT_EQ(ok, c.int64Fits);
}

constexpr int64_t kMax16 = 32767, kMin16 = -32768;
constexpr int64_t kMax32 = 2147483647, kMin32 = -2147483647 - 1;
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

// The range is checked after rounding. 32767.5 goes to the even 32768 and no longer fits 16 bits,
// while -32768.5 goes to -32768 and does. A value out of range becomes the nearest limit with ok
// false, so the number alone can't be told from a real limit. NaN has no nearest limit and gives
// 0. At 64 bits, -2^63 fits but 2^63 doesn't.
INSTANTIATE_TEST_SUITE_P(Values, WholeNumber,
                         ::testing::Values(IntCase{2.5, 2, true, 2, true, 2, true},
                                           IntCase{-3.5, -4, true, -4, true, -4, true},
                                           IntCase{32767.4, 32767, true, 32767, true, 32767, true},
                                           IntCase{32767.5, kMax16, false, 32768, true, 32768, true},
                                           IntCase{-32768.5, kMin16, true, -32768, true, -32768, true},
                                           IntCase{-32769, kMin16, false, -32769, true, -32769, true},
                                           IntCase{2147483647.5, kMax16, false, kMax32, false, 2147483648LL, true},
                                           IntCase{-2147483648.5, kMin16, false, kMin32, true, -2147483648LL, true},
                                           IntCase{5e9, kMax16, false, kMax32, false, 5000000000LL, true},
                                           IntCase{9223372036854775807.0, kMax16, false, kMax32, false, kMax64,
                                                   false}, // that double is 2^63
                                           IntCase{-9223372036854775808.0, kMin16, false, kMin32, false, kMin64, true},
                                           IntCase{-1e30, kMin16, false, kMin32, false, kMin64, false},
                                           IntCase{kInf, kMax16, false, kMax32, false, kMax64, false},
                                           IntCase{-kInf, kMin16, false, kMin32, false, kMin64, false},
                                           IntCase{kNaN, 0, false, 0, false, 0, false}));

TEST(ThirtyDayMonth, DailyTruncatesTowardZeroAndMonthlyMultiplies)
{
    // The daily amount drops its fraction: 1000 / 30 is 33.3 and gives 33, and -1000 gives -33,
    // not -34. Going back is therefore not exact, as 33 a day makes 990 a month.
    const std::pair<double, double> monthlyDaily[] = {
        {9000, 300}, {1000, 33}, {29, 0}, {-1000, -33}, {45.9, 1},
    };
    for (const auto& [monthly, daily] : monthlyDaily) {
        SCOPED_TRACE(monthly);
        EXPECT_EQ(monthlyToDaily(monthly), daily);
    }
    EXPECT_EQ(dailyToMonthly(250), 7500);
    EXPECT_EQ(dailyToMonthly(0.5), 15);
}

} // namespace
