#pragma once

#include "TotalsCaptions.h"

#include <QString>

#include <array>

// The layout of the equipment totals bar (its words stand with the totals captions).

// The totals bar's labels stand in pairs, the first of each on the upper line: (0,1), (2,3), (4,5),
// (6,7), (8,9) and (10,11). The first pair keeps its Left; each further pair starts 120 right of the wider label
// of the pair before (the second-line one when both are as wide). Returns the twelve Lefts, given
// the Lefts of labels 0 and 1 and the widths of all twelve.
std::array<float, 12> totalsBarLefts(float left0, float left1, const std::array<float, 12>& widths);
