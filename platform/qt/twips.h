#pragma once

#include <cmath>

// 1440 twips an inch at Qt's logical 96 dpi; Qt scales logical pixels to
// high-DPI screens itself, so no further factor is applied here.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
