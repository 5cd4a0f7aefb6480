#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

double parseLenient(const QString& text, bool* ok)
{
    if (ok)
        *ok = true;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The two parts are collected separately so that leading zeros can be dropped and an absent
    // whole part filled in: "007.50" is converted as "7.50" and ".5" as "0.5".
    std::string whole;
    std::string fraction;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            (point ? fraction : whole).push_back(static_cast<char>(c.unicode()));
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    const bool wholeIsZero = firstSignificant == std::string::npos;
    // Zero, or no number at all, returns before the sign is applied, so "-0" gives 0.0 and not
    // minus zero.
    if (wholeIsZero && fraction.find_first_not_of('0') == std::string::npos)
        return 0.0;

    const std::string digits = (wholeIsZero ? std::string("0") : whole.substr(firstSignificant))
                               + (fraction.empty() ? std::string() : "." + fraction);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Without an exponent only a long whole part can overflow; a long run of zeros after the
        // point merely underflows to zero.
        if (!wholeIsZero) {
            if (ok)
                *ok = false;
        }
        return 0.0;
    }
    if (error != std::errc() || !std::isfinite(value)) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    return negative ? -value : value;
}

namespace {
// Whole numbers below 10^15 have at most fifteen digits: their text is exact, and the common case
// of the totals needs no rounding through the C library.
bool exactWhole(double value) { return std::fabs(value) < 1e15 && value == std::trunc(value); }
} // namespace

QString plainText(double value)
{
    if (!std::isfinite(value))
        return kTooLarge;
    if (value == 0.0)
        return QStringLiteral("0");
    if (exactWhole(value))
        return QString::number(static_cast<qint64>(value));

    // Fifteen significant digits, rounded by the C library from the exact binary value.
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
    std::string mantissa;
    for (const char* p = scientific; *p && *p != 'e'; ++p)
        if (*p != '.')
            mantissa.push_back(*p);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    // Next to the largest double the nearest fifteen digits lie beyond it and would read back as a
    // failure; the digits below it are written instead.
    if (!std::isfinite(std::strtod(scientific, nullptr)))
        mantissa = std::to_string(std::stoll(mantissa) - 1);

    std::string whole;
    std::string fraction;
    if (exponent < -1) {
        // Fifteen significant digits would need more than fifteen places after the point.
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.15f", std::fabs(value));
        const char* dot = std::strchr(fixed, '.');
        whole.assign(fixed, static_cast<std::size_t>(dot - fixed));
        fraction.assign(dot + 1);
    } else if (exponent >= 14) {
        whole = mantissa + std::string(static_cast<std::size_t>(exponent - 14), '0');
    } else if (exponent >= 0) {
        whole = mantissa.substr(0, static_cast<std::size_t>(exponent + 1));
        fraction = mantissa.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        whole = "0";
        fraction = mantissa; // exponent -1: 0.ddd...
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (whole.find_first_not_of('0') == std::string::npos && fraction.empty())
        return QStringLiteral("0");

    std::string text;
    if (value < 0)
        text.push_back('-');
    text += whole;
    if (!fraction.empty())
        text += "." + fraction;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

double plainValue(double value)
{
    // A sum that overflowed stays so: it must never come back as the 0 of plainText.
    if (!std::isfinite(value) || exactWhole(value))
        return value;
    return parseLenient(plainText(value));
}

double totalValue(const QString& text)
{
    if (text == kTooLarge)
        return std::numeric_limits<double>::infinity();
    return parseLenient(text);
}

double productOf(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const double product = parseLenient(a, &okA) * parseLenient(b, &okB);
    return okA && okB ? product : std::numeric_limits<double>::infinity();
}

bool fitsPlainText(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    bool point = false;
    bool leading = true;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            // Only zeros before the point are free. A zero after it counts, so "0.05" has two
            // digits, and trailing zeros count as well.
            leading = leading && !point && c == u'0';
            if (!leading && ++digits > kPlainTextDigits)
                return false;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return true;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double rest = value - below; // exact for every finite double
    if (rest > 0.5)
        return below + 1.0;
    if (rest < 0.5)
        return below;
    // Exactly half: an even floor stays and an odd one goes up. For -2.5 the floor is -3 and fmod
    // gives -1, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

namespace {

// The range is checked after rounding, so for int16_t 32767.4 fits while 32767.5 becomes 32768 and
// saturates. Infinity passes through the rounding and saturates by its sign. NaN must be caught
// first, because it fails both range comparisons and would reach the cast.
template <typename Int>
Int saturatingHalfEven(double value, bool* ok)
{
    if (ok)
        *ok = true;
    if (std::isnan(value)) {
        if (ok)
            *ok = false;
        return 0;
    }
    const double rounded = roundHalfEven(value);
    // Both limits as doubles: -2^(n-1) is exact, 2^(n-1) is one past the largest value.
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double pastHighest = -lowest;
    if (rounded < lowest) {
        if (ok)
            *ok = false;
        return std::numeric_limits<Int>::min();
    }
    if (rounded >= pastHighest) {
        if (ok)
            *ok = false;
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(rounded);
}

} // namespace

int16_t toInt16HalfEven(double value, bool* ok) { return saturatingHalfEven<int16_t>(value, ok); }
qint32 toInt32HalfEven(double value, bool* ok) { return saturatingHalfEven<qint32>(value, ok); }
qint64 toInt64HalfEven(double value, bool* ok) { return saturatingHalfEven<qint64>(value, ok); }

// The two are not inverses: 1000 a month gives 33 a day, and 33 a day gives 990 a month.
double monthlyToDaily(double monthly) { return std::trunc(monthly / 30.0); }
double dailyToMonthly(double daily) { return daily * 30.0; }
