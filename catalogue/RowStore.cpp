/*
 * Copies the kept rows to scratch and then back over the store from row 0; removing row 1 of 4
 * leaves old rows 0, 2 and 3 as rows 0 to 2.
 */
#include "RowStore.h"

int compactRows(TextTable& store, int count, int removed, int columns, TextTable& scratch, int& scratchCount)
{
    scratchCount = 0;
    for (int r = 0; r < count; ++r) {
        if (r == removed)
            continue;
        for (int c = 0; c < columns; ++c)
            scratch.set(scratchCount, c, store.at(r, c));
        ++scratchCount;
    }
    for (int r = 0; r < scratchCount; ++r)
        for (int c = 0; c < columns; ++c)
            store.set(r, c, scratch.at(r, c));
    return scratchCount;
}
