#pragma once

#include "TotalsCaptions.h"

#include <QString>

#include <array>

// The layout of the materials totals bar, labels 20..26 of 總結說明 (their words stand with the
// totals captions).

// The bar from left to right: 20 over 21, 22 over 23, 24 over 25, then 26 beside 24 on the upper
// line. Each column starts 240 right of the wider label of the column before (the lower one when
// both are as wide); the bar ends 120 right of 26. Index 0 of the arrays is label 20.
struct MaterialsBarLayout {
    std::array<float, kMaterialsTotals> lefts{};
    float barWidth = 0;
};
MaterialsBarLayout materialsBarLayout(float left20, float left21, const std::array<float, kMaterialsTotals>& widths);
