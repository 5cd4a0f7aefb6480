#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Fixed-point money: a signed 64-bit count of ten-thousandths, from -922337203685477.5808 to
// 922337203685477.5807. Used where an amount is divided and the four decimals must not drift.
class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) { return Money(tenThousandths); }

    // To the nearest ten-thousandth of the exact value of the double, halves to the even
    // neighbour; nullopt for infinity, NaN and values outside the range.
    static std::optional<Money> fromDouble(double value);

    constexpr qint64 raw() const { return raw_; }
    double toDouble() const;
    // Truncated toward zero.
    constexpr qint64 wholePart() const { return raw_ / kScale; }
    // "8333.3333", "5000", "-0.5": no trailing zeros after the point, no point when whole.
    QString text() const;

    friend constexpr bool operator==(Money, Money) = default;

private:
    constexpr explicit Money(qint64 raw) : raw_(raw) {}
    qint64 raw_ = 0;
};
