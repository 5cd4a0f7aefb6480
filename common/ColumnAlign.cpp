#include "ColumnAlign.h"

#include "Cp950.h"

#include <algorithm>
#include <vector>

namespace {

// The CP950 byte length of every cell, row by row.
std::vector<std::vector<int>> cellLengths(const QVector<QStringList>& rows)
{
    std::vector<std::vector<int>> lengths;
    lengths.reserve(static_cast<std::size_t>(rows.size()));
    for (const QStringList& row : rows) {
        std::vector<int>& of = lengths.emplace_back();
        of.reserve(static_cast<std::size_t>(row.size()));
        // Every character takes at least one byte, so a cell of more characters than the widest
        // column is past every width without being measured: a line of megabytes costs nothing.
        for (const QString& cell : row)
            of.push_back(cell.size() > kMaxColumnWidth ? kMaxColumnWidth + 1 : cp950Length(cell));
    }
    return lengths;
}

std::vector<int> widthsOf(const std::vector<std::vector<int>>& lengths)
{
    std::vector<int> widths;
    for (const std::vector<int>& row : lengths) {
        // Rows may differ in length; the longest one sets the number of columns.
        if (widths.size() < row.size())
            widths.resize(row.size(), 0);
        // The cap applies to the width only; the cell's true length stays in lengths for the
        // padding.
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], std::min(row[c], kMaxColumnWidth));
    }
    return widths;
}

QString padded(const QString& text, int length, int byteWidth)
{
    // Counted in bytes, which works because a blank is one byte. A cell of 300 bytes in a column
    // padded to 256 gives -44 and is returned whole.
    const int missing = byteWidth - length;
    if (missing <= 0)
        return text;
    return text + QString(missing, u' ');
}

} // namespace

QStringList alignColumns(const QVector<QStringList>& rows, int paddedColumns)
{
    // Each cell is measured once, for its column's width and for its padding.
    const std::vector<std::vector<int>> lengths = cellLengths(rows);
    const std::vector<int> widths = widthsOf(lengths);
    const int columns = static_cast<int>(widths.size());
    // A request for more columns than exist is cut down to those there are.
    const int paddedCount = paddedColumns < 0 ? columns : std::min(paddedColumns, columns);
    QStringList lines;
    lines.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const std::vector<int>& rowLengths = lengths[static_cast<std::size_t>(r)];
        QString line;
        for (int c = 0; c < columns; ++c) {
            const QString cell = row.value(c);
            if (c >= paddedCount) {
                line += cell;
                continue;
            }
            // A row too short for this column has no measured length; its empty cell counts as 0
            // and becomes all blanks, so later columns still line up.
            const int length = c < static_cast<int>(rowLengths.size()) ? rowLengths[static_cast<std::size_t>(c)] : 0;
            // With cells of 2 and 4 bytes the width is 4, and both are filled to 5, by 3 blanks
            // and 1.
            line += padded(cell, length, widths[static_cast<std::size_t>(c)] + 1);
        }
        lines.append(line);
    }
    return lines;
}
