#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Twips (1/1440 inch) and pixels through a logical DPI: the one the window's
// fonts are sized with, so that text and layout always grow together. Under
// Qt's default high-DPI scaling the logical DPI stays 96, 15 twips a pixel,
// and Qt scales the pixels to the screen itself.
class TwipsScale {
public:
    static constexpr int kTwipsPerInch = 1440;

    // A DPI that is no usable number falls back to 96.
    explicit constexpr TwipsScale(double dpi = 96) : m_dpi(dpi > 0 && dpi < 100000 ? dpi : 96) {}

    constexpr double dpi() const { return m_dpi; }
    int toPixels(int twips) const { return rounded(twips * m_dpi / kTwipsPerInch); }
    // Back to twips; toPixels(toTwips(p)) == p for any DPI up to 1440.
    int toTwips(int pixels) const { return rounded(pixels * kTwipsPerInch / m_dpi); }

private:
    static int rounded(double value)
    {
        constexpr double limit = std::numeric_limits<int>::max();
        return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
    }

    double m_dpi;
};
