/*
 * Checks the text and arithmetic behind the equipment table without opening a window. One part
 * turns typed values into a stored catalogue line or refuses them; the other computes label
 * positions and texts for the totals bar.
 */
#include "CatalogueFixtures.h"
#include "Figures.h"
#include "EquipmentLines.h"
#include "EquipmentTotals.h"

#include <gtest/gtest.h>

namespace {

TEST(EquipmentLine, AddedEntryIsThirteenFieldsWithBareNumbers)
{
    // Numbers are read as far as they make sense: "1,500" stops at the comma and counts as 1, so
    // times 2 the total is 2, while empty text and "abc" count as 0. The total is stored whole, so
    // 12.5 x 3 = 37.5 becomes 38, but the price keeps its fraction.
    const struct {
        const char *price, *quantity, *line;
    } cases[] = {
        {"1200", "2", "\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""},
        {"12.5", "3", "\"電器用品\",\"電鍋\",12.5,3,38,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""},
        {"13.5", "1", "\"電器用品\",\"電鍋\",13.5,1,14,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""},
        {"1,500", "2", "\"電器用品\",\"電鍋\",1,2,2,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""},
        {"", "abc", "\"電器用品\",\"電鍋\",0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""},
        // Far past 32 bits: the stored total is not wrapped.
        {"3000000", "1000",
         "\"電器用品\",\"電鍋\",3000000,1000,3000000000,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""},
    };
    for (const auto& c : cases) {
        const auto bytes =
            addedEquipmentLine(QStringLiteral("電器用品"), QStringLiteral("電鍋"), QString::fromUtf8(c.price),
                               QString::fromUtf8(c.quantity), QStringLiteral("二手"));
        ASSERT_TRUE(bytes) << c.price;
        EXPECT_EQ(*bytes, cp950Lines({QString::fromUtf8(c.line)})) << c.price << " x " << c.quantity;
    }
}

TEST(EquipmentLine, TextThatCannotBeStoredGivesNoLine)
{
    // A quote would end its field early, and the emoji has no code in cp950; both give no line
    // rather than an altered one.
    EXPECT_FALSE(addedEquipmentLine(QStringLiteral("其他"), QStringLiteral("a\"b"), "1", "1", QString()));
    EXPECT_FALSE(addedEquipmentLine(QStringLiteral("其他"), QStringLiteral("😀"), "1", "1", QString()));
}

TEST(EquipmentTotalsMath, BarPairsStartRightOfTheWiderLabelBefore)
{
    std::array<float, 12> widths{};
    widths.fill(600);
    widths[2] = 900;             // first line wider
    widths[5] = 700;             // second line wider
    widths[6] = widths[7] = 500; // equal: either decides
    // Labels stand in pairs that share a left edge. Pair 2 starts at 120 + 600 + 120 = 840, and
    // pair 4 at 840 + 900 + 120 = 1860, because the wider label of the pair before decides.
    const auto lefts = totalsBarLefts(120, 120, widths);
    EXPECT_FLOAT_EQ(lefts[2], 840);
    EXPECT_FLOAT_EQ(lefts[3], 840);
    EXPECT_FLOAT_EQ(lefts[4], 840 + 900 + 120);
    EXPECT_FLOAT_EQ(lefts[6], 1860 + 700 + 120);
    EXPECT_FLOAT_EQ(lefts[8], 2680 + 500 + 120);
    EXPECT_FLOAT_EQ(lefts[10], 3300 + 600 + 120);
    EXPECT_FLOAT_EQ(lefts[11], lefts[10]);

    EXPECT_EQ(rowTotalText(QString(), QStringLiteral("3")), QStringLiteral("0"));
    // A row's total keeps the fraction that the stored line rounds away. An empty price gives "0",
    // not empty text.
    EXPECT_EQ(rowTotalText(QStringLiteral("12.5"), QStringLiteral("3")), QStringLiteral("37.5"));
    EXPECT_EQ(initialText(4), QStringLiteral("招牌 0"));
    EXPECT_EQ(resetText(4), QStringLiteral("宣傳：0"));
    EXPECT_EQ(totalsWord(9), QStringLiteral("其他 "));
}

} // namespace
