#include "Money.h"

#include "Numbers.h"

#include <cmath>
#include <limits>

std::optional<Money> Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // scaled + error is value * 10000 exactly, so a product that rounds onto a half is still
    // rounded the way the exact value asks.
    const double scaled = value * static_cast<double>(kScale);
    if (!std::isfinite(scaled))
        return std::nullopt;
    const double error = std::fma(value, static_cast<double>(kScale), -scaled);

    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    if (std::fabs(scaled) >= exactIntegers) {
        // scaled is an even whole number here, so the rounding of the sum is that of the error.
        if (std::fabs(scaled) > 18446744073709551616.0) // 2^64, far outside the range
            return std::nullopt;
        const __int128 total = static_cast<__int128>(scaled) + static_cast<__int128>(roundHalfEven(error));
        if (total < std::numeric_limits<qint64>::min() || total > std::numeric_limits<qint64>::max())
            return std::nullopt;
        return Money(static_cast<qint64>(total));
    }

    const double below = std::floor(scaled);
    const double overHalf = (scaled - below) - 0.5; // exact: both steps lose nothing
    double rounded = below;
    if (overHalf > -error)
        rounded = below + 1.0;
    else if (overHalf == -error && std::fmod(below, 2.0) != 0.0)
        rounded = below + 1.0;
    return Money(static_cast<qint64>(rounded));
}

double Money::toDouble() const { return static_cast<double>(raw_) / static_cast<double>(kScale); }

QString Money::text() const
{
    const bool negative = raw_ < 0;
    // In unsigned arithmetic the magnitude of the lowest value fits.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(raw_) : static_cast<quint64>(raw_);
    const quint64 whole = magnitude / static_cast<quint64>(kScale);
    const quint64 fraction = magnitude % static_cast<quint64>(kScale);
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}
