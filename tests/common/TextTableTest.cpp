/*
 * Checks the bounds of a table of strings whose column count is given at construction and whose
 * rows run from 0 to 1500. Reads outside give an empty string and writes outside are dropped, so
 * an index may be passed without testing it first. Clearing wipes the contents but leaves the
 * table ready for new writes.
 */
#include "TextTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTable, HoldsRowsZeroToLastRowAndIgnoresEverythingOutside)
{
    TextTable table(6);
    table.set(0, 0, QStringLiteral("名稱"));
    table.set(TextTable::kLastRow, 5, QStringLiteral("last"));
    EXPECT_EQ(table.at(0, 0), QStringLiteral("名稱"));
    EXPECT_EQ(table.at(TextTable::kLastRow, 5), QStringLiteral("last"));

    // One step past each edge, then far past both. With six columns stored row by row, (0, 6)
    // would be index 6, which is cell (1, 0); that cell is read below.
    const std::pair<int, int> outside[] = {
        {-1, 0}, {TextTable::kLastRow + 1, 0}, {0, -1}, {0, 6}, {100000, 100000},
    };
    for (const auto& [row, column] : outside) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        table.set(row, column, QStringLiteral("x"));
        EXPECT_EQ(table.at(row, column), QString());
        EXPECT_FALSE(table.validCell(row, column));
    }
    // Writes outside did not land in a neighbouring cell.
    EXPECT_EQ(table.at(TextTable::kLastRow, 5), QStringLiteral("last"));
    EXPECT_EQ(table.at(0, 5), QString());
    EXPECT_EQ(table.at(1, 0), QString());

    EXPECT_TRUE(TextTable::validRow(0));
    EXPECT_TRUE(TextTable::validRow(1500));
    EXPECT_FALSE(TextTable::validRow(1501));
    EXPECT_FALSE(TextTable::validRow(-1));
}

TEST(TextTable, ClearEmptiesEveryCellAndKeepsTheShape)
{
    TextTable table(9);
    for (int row : {0, 700, 1500})
        for (int column = 0; column < 9; ++column)
            table.set(row, column, QStringLiteral("v"));
    table.clear();
    EXPECT_EQ(table.columnCount(), 9);
    for (int row : {0, 700, 1500})
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(table.at(row, column), QString());
    table.set(1500, 8, QStringLiteral("again"));
    EXPECT_EQ(table.at(1500, 8), QStringLiteral("again"));
}

} // namespace
