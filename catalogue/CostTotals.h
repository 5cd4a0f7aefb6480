#pragma once

#include <QString>

// The arithmetic of the cost-table totals: cells and Tags hold their numbers as plain decimal
// text, read back with the lenient parse; nothing is wrapped or rounded.

// A row's total: price times quantity.
QString rowTotalText(const QString& price, const QString& quantity);

// A running sum kept as text: the sum's text plus the amount's text.
QString addedTo(const QString& sum, const QString& amount);
