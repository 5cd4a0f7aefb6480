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
// Whatever rounds to zero, minus zero included, is "0". Infinity and NaN have no text a reader
// could take back, so they are written "0"; callers that must not lose them check first.
QString plainText(double value);

// The number that the plain decimal text of a value reads back as: a running sum kept as a number
// and rounded so at every step adds up exactly as one kept as text would.
double plainValue(double value);

// The digits plainText keeps: a number of at most this many digits, leading zeros of its whole
// part not counted, is written by plainText as exactly that number. A longer one loses digits, and
// one near the largest double is rounded past it and reads back as a failure.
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
