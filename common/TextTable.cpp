/*
 * Keeps the cells row after row in one flat vector that grows by whole rows on a write; a valid
 * cell beyond its end reads as empty.
 */
#include "TextTable.h"

TextTable::TextTable(int columns) : columns_(columns > 0 ? columns : 0) {}

QString TextTable::at(int row, int column) const
{
    if (!validCell(row, column))
        return {};
    return cells_.value(static_cast<qsizetype>(row) * columns_ + column);
}

void TextTable::set(int row, int column, const QString& text)
{
    if (!validCell(row, column))
        return;
    const qsizetype cell = static_cast<qsizetype>(row) * columns_ + column;
    // With 6 columns, a first write to row 2 makes 18 cells.
    if (cell >= cells_.size())
        cells_.resize((static_cast<qsizetype>(row) + 1) * columns_);
    cells_[cell] = text;
}

void TextTable::clear() { cells_.clear(); }
