#pragma once

#include <QString>
#include <QVector>

// A table of texts with rows 0 to kLastRow and a column count fixed at construction. Reads
// outside it give "", writes outside it are dropped, so no caller can index past it.
class TextTable {
public:
    static constexpr int kLastRow = 1500;
    static constexpr int kRowCount = kLastRow + 1;

    explicit TextTable(int columns);

    int columnCount() const { return columns_; }
    static bool validRow(int row) { return row >= 0 && row <= kLastRow; }
    bool validCell(int row, int column) const { return validRow(row) && column >= 0 && column < columns_; }

    QString at(int row, int column) const;
    void set(int row, int column, const QString& text);
    void clear();

private:
    int columns_;
    // Only the rows up to the last one written: most of the catalogue's kinds hold a few entries
    // or none, and a whole table of empty texts for each is megabytes.
    QVector<QString> cells_;
};
