#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Lines of a list whose columns line up in a fixed-pitch font where a Chinese character is two
// ASCII widths: every padded cell is filled with spaces to one more byte than its column's widest
// cell (header row included), counted in CP950 bytes, and the cells are joined with nothing
// between them.
//
// A column width is held in one byte: a column whose widest cell passes 255 bytes has the width
// 255, its cells are padded to 256 bytes, and a cell longer than that is shown whole and unpadded
// (never cut), so only the lines holding it lose the alignment.

inline constexpr int kMaxColumnWidth = 255;

// One line per row. A column's width is the CP950 byte length of its widest cell, at most
// kMaxColumnWidth; a row shorter than the others has empty cells in its missing columns. The first paddedColumns columns are padded to their width plus one; the cells
// after them are left as they are. A negative paddedColumns pads every column.
QStringList alignColumns(const QVector<QStringList>& rows, int paddedColumns = -1);
