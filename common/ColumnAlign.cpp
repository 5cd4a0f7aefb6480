#include "ColumnAlign.h"

#include "Cp950.h"

#include <algorithm>

std::vector<int> columnWidths(const QVector<QStringList>& rows)
{
    std::vector<int> widths;
    for (const QStringList& row : rows) {
        if (widths.size() < static_cast<std::size_t>(row.size()))
            widths.resize(static_cast<std::size_t>(row.size()), 0);
        for (qsizetype c = 0; c < row.size(); ++c) {
            // Every character takes at least one byte, so a cell of more characters than the
            // widest column is at the limit without being measured.
            const QString& cell = row[c];
            const int length = cell.size() > kMaxColumnWidth ? kMaxColumnWidth
                                                             : std::min(cp950Length(cell), kMaxColumnWidth);
            int& width = widths[static_cast<std::size_t>(c)];
            width = std::max(width, length);
        }
    }
    return widths;
}

QString padToBytes(const QString& text, int byteWidth)
{
    if (text.size() >= byteWidth)
        return text;
    const int missing = byteWidth - cp950Length(text);
    if (missing <= 0)
        return text;
    return text + QString(missing, u' ');
}

QStringList alignColumns(const QVector<QStringList>& rows, int paddedColumns)
{
    const std::vector<int> widths = columnWidths(rows);
    const int columns = static_cast<int>(widths.size());
    const int padded = paddedColumns < 0 ? columns : std::min(paddedColumns, columns);
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        QString line;
        for (int c = 0; c < columns; ++c) {
            const QString cell = row.value(c);
            line += c < padded ? padToBytes(cell, widths[static_cast<std::size_t>(c)] + 1) : cell;
        }
        lines.append(line);
    }
    return lines;
}
