/*
 * Checks the totals bar without a window: the texts of its seven labels, the profit of a goods row
 * and the places of the labels. The labels are numbered 20 to 26, and position i in the arrays
 * here belongs to label 20 + i.
 */
#include "MaterialsTotals.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(MaterialsTotalsTexts, WordSpaceNumberAndFullWidthColonReset)
{
    const char* const captions[] = {"材料金額 37.5", "材料數量 37.5", "商品金額 37.5", "商品數量 37.5",
                                    "共計金額 37.5", "共計數量 37.5", "商品利潤 37.5"};
    const char* const resets[] = {"材料金額：0", "材料數量：0", "商品金額：0", "商品數量：0",
                                  "共計金額：0", "共計數量：0", "商品利潤：0"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(materialsTotalsCaption(20 + i, u("37.5")), u(captions[i]));
        EXPECT_EQ(materialsTotalsResetText(20 + i), u(resets[i]));
    }
}

TEST(GoodsProfit, IsSellingLessPurchaseTimesQuantity)
{
    // Empty cells count as 0, so no purchase price gives (10 - 0) x 2 = 20. The profit keeps its
    // fraction, and 0.2 x 3 comes out as 0.6 with no trail of binary digits.
    const struct {
        const char *purchase, *selling, *quantity, *profit;
    } cases[] = {
        {"12", "10", "3", "-6"}, {"6.5", "10", "5", "17.5"}, {"", "10", "2", "20"},
        {"12", "", "", "0"},     {"0.1", "0.3", "3", "0.6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(goodsProfitText(u(c.purchase), u(c.selling), u(c.quantity)), u(c.profit))
            << c.purchase << " " << c.selling << " " << c.quantity;
}

TEST(MaterialsBar, EachColumnStartsRightOfTheWiderLabelBefore)
{
    // 20 wider than 21; 23 wider than 22; 26 follows 24 alone, however wide 25 is.
    MaterialsBarLayout bar = materialsBarLayout(120, 120, {1100, 900, 800, 1000, 900, 1200, 700});
    // The gap between columns is 240: 120 + 1100 + 240 = 1460, then 1460 + 1000 + 240 = 2700 and
    // 2700 + 900 + 240 = 3840.
    std::array<float, 7> lefts = {120, 120, 1460, 1460, 2700, 2700, 3840};
    EXPECT_EQ(bar.lefts, lefts);
    EXPECT_EQ(bar.barWidth, 3840 + 700 + 120);

    // As wide: the lower label sets the next column.
    bar = materialsBarLayout(120, 150, {1000, 1000, 800, 800, 900, 900, 700});
    // Label 21 starts at 150, so its right edge decides: 150 + 1000 + 240 = 1390.
    lefts = {120, 150, 1390, 1390, 2430, 2430, 3570};
    EXPECT_EQ(bar.lefts, lefts);
}

} // namespace
