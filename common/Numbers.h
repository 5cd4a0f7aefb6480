#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

// Reads the leading number of a text: leading spaces and tabs, an optional + or -, then digits
// with at most one point. A second point or any other character ends the number; no exponent and
// no digit grouping ("1,500" reads 1). Nothing readable gives 0. A number too large for a double
// gives 0 with *ok false; otherwise *ok is true.
double parseLenient(const QString& text, bool* ok = nullptr);

// The plain decimal text of a number: at most 15 significant digits and at most 15 digits after
// the point, '.' as the point, never an exponent, no trailing zeros or point, '-' for negatives.
// Whatever rounds to zero, minus zero included, is "0". Every text it writes of a number reads back
// through parseLenient as a number that is written as the same text again, the largest double
// included. Infinity and NaN, what an overflow leaves, are written kTooLarge.
QString plainText(double value);

// What plainText writes for a sum or product too large for a double: a word, never a number, so
// that an overflow is never shown as 0.
inline const QString kTooLarge = QStringLiteral("數目過大");

// The value of a total's text: infinity for kTooLarge, so that a sum built on it stays too large;
// parseLenient otherwise.
double totalValue(const QString& text);

// The product of the leading numbers of two texts, infinity when either is too large to read.
double productOf(const QString& a, const QString& b);

// The number that the plain decimal text of a value reads back as: a running sum kept as a number
// and rounded so at every step adds up exactly as one kept as text would. Infinity and NaN are
// returned as they are, so a sum that overflowed stays one.
double plainValue(double value);

// The digits plainText keeps: a number of at most this many digits, leading zeros of its whole
// part not counted, is written by plainText as exactly that number. A longer one loses digits.
inline constexpr int kPlainTextDigits = 15;

// Whether the leading number of a text, as parseLenient reads it, has at most kPlainTextDigits
// digits (leading zeros of the whole part not counted), so that what the program writes of it
// reads back as the same number. A text with no leading number has none and fits.
bool fitsPlainText(const QString& text);

// To the nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// Infinity and NaN are returned unchanged.
double roundHalfEven(double value);

// roundHalfEven taken into a whole-number type. Out of range saturates at the type's limit and NaN
// gives 0; *ok, when given, is false in both cases.
int16_t toInt16HalfEven(double value, bool* ok = nullptr);
qint32 toInt32HalfEven(double value, bool* ok = nullptr);
qint64 toInt64HalfEven(double value, bool* ok = nullptr);

// The thirty-day month.
double monthlyToDaily(double monthly); // monthly / 30, truncated toward zero
double dailyToMonthly(double daily);   // daily * 30
