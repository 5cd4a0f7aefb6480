/*
 * Turns the catalogue's rows, header first, into lines of aligned text.
 */
#include "CatalogueList.h"

#include "ColumnAlign.h"

QStringList catalogueListLines(const TextTable& catalogue, int count, int columns, LastColumn last)
{
    QVector<QStringList> rows;
    // With count 2 this takes rows 2 (the header), 1, 0.
    for (int r = count; r >= 0; --r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << catalogue.at(r, c);
        rows.append(cells);
    }
    return alignColumns(rows, last == LastColumn::Padded ? columns : columns - 1);
}
