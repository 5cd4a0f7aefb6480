#pragma once

#include "TextTable.h"

// Rows a cost table holds: rows 0..1500, as many as a row store of the window's files has.
inline constexpr int kCostTableRowLimit = TextTable::kRowCount;
