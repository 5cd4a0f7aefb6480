#pragma once

#include "TextTable.h"

// Rows a cost table holds: rows 0..1500 of its row store.
inline constexpr int kCostTableRowLimit = TextTable::kRowCount;

// Takes row `removed` out of rows 0..count-1 of a row store: the rows kept are copied, in order,
// into the scratch table and back, columns 0..columns-1. Rows from count-1 up keep what they held.
// Returns the new count; scratchCount ends equal to it. A row outside 0..count-1 removes nothing.
int compactRows(TextTable& store, int count, int removed, int columns, TextTable& scratch, int& scratchCount);
