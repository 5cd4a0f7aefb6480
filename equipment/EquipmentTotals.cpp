/*
 * Spaces the totals labels from left to right, each pair's position following from the pair
 * before, so the pairs have to be worked out in order.
 */
#include "EquipmentTotals.h"

std::array<float, 12> totalsBarLefts(float left0, float left1, const std::array<float, 12>& widths)
{
    // Each pair: its first-line label, then its second-line one.
    static constexpr int pairs[6][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
    std::array<float, 12> lefts{};
    lefts[0] = left0;
    lefts[1] = left1;
    for (int p = 1; p < 6; ++p) {
        const int up = pairs[p - 1][0], down = pairs[p - 1][1];
        // Widths 500 and 700, both at Left 100, put the next pair at 100 + 700 + 120 = 920.
        const float left = widths[up] > widths[down] ? lefts[up] + widths[up] + 120 : lefts[down] + widths[down] + 120;
        lefts[pairs[p][0]] = left;
        lefts[pairs[p][1]] = left;
    }
    return lefts;
}
