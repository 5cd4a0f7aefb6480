#pragma once

#include "TextTable.h"

#include <QStringList>

// What a catalogue list shows: the header line on top, then the entries newest first, each line
// made of its columns filled up with blanks to one byte more than the column's widest text
// (CP950 bytes, header included). The equipment lists leave the last column as it is; the
// materials and goods lists fill it up too.
enum class LastColumn { AsItIs, Padded };

// Lines top to bottom from rows 0..count (the header row at count) and columns 0..columns-1.
QStringList catalogueListLines(const TextTable& catalogue, int count, int columns,
                               LastColumn last = LastColumn::AsItIs);

// The catalogue row that the line at position p of a list of lineCount lines stands for; the
// header line stands for the header row.
inline int catalogueRowOfLine(int lineCount, int position) { return lineCount - position - 1; }

// A list shows one 210-twip line per entry and one for the header, at most nine lines.
inline float catalogueListHeight(int count)
{
    const float h = 210.0f * float(count + 1);
    return h > 1980.0f ? 1980.0f : h;
}
