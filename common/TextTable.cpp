/*
 * Stores the cells row by row in one flat vector, at index row * columns_ + column: with 4
 * columns, row 2 and column 1 is cell 9.
 */
#include "TextTable.h"

// columns_ is declared before cells_, so it is already set when it sizes the vector. A count of
// zero or less gives a table without a valid cell.
TextTable::TextTable(int columns)
    : columns_(columns > 0 ? columns : 0), cells_(static_cast<qsizetype>(kRowCount) * columns_)
{
}

QString TextTable::at(int row, int column) const
{
    if (!validCell(row, column))
        return {};
    return cells_[static_cast<qsizetype>(row) * columns_ + column];
}

void TextTable::set(int row, int column, const QString& text)
{
    if (!validCell(row, column))
        return;
    cells_[static_cast<qsizetype>(row) * columns_ + column] = text;
}

void TextTable::clear()
{
    for (QString& cell : cells_)
        cell.clear();
}
