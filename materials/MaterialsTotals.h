#pragma once

#include <QString>

#include <array>

// The words, texts and layout of the materials totals bar: labels 20..26 of 總結說明, each
// showing its word, a space and the number its Tag holds.

inline constexpr int kFirstMaterialsTotal = 20;
inline constexpr int kMaterialsTotals = 7; // 20..26

// 20 材料金額, 21 材料數量, 22 商品金額, 23 商品數量, 24 共計金額, 25 共計數量, 26 商品利潤.
QString materialsTotalsWord(int label);
// The word, a space and the number: "材料金額 37.5".
QString materialsTotalsCaption(int label, const QString& number);
// What a table's labels show once its last row is gone: "材料金額：0" (20, 21, 22, 23, 26).
QString materialsTotalsResetText(int label);

// A goods row's profit: (selling - purchase) x quantity, as plain decimal text; a loss is negative.
QString goodsProfitText(const QString& purchase, const QString& selling, const QString& quantity);

// The bar from left to right: 20 over 21, 22 over 23, 24 over 25, then 26 beside 24 on the upper
// line. Each column starts 240 right of the wider label of the column before (the lower one when
// both are as wide); the bar ends 120 right of 26. Index 0 of the arrays is label 20.
struct MaterialsBarLayout {
    std::array<float, kMaterialsTotals> lefts{};
    float barWidth = 0;
};
MaterialsBarLayout materialsBarLayout(float left20, float left21, const std::array<float, kMaterialsTotals>& widths);
