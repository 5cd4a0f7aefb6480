#pragma once

#include <cmath>

// The windows are designed in twips; Qt places widgets in device-independent pixels.
constexpr float kTwipsPerPixel = 15.0f;

inline int twipsToPixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline float pixelsToTwips(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }
