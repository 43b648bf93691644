/*
 * Converts between twips and pixels at a given DPI, rounding to the nearest pixel or twip, and
 * makes fonts sized in points.
 */
#include "platform/win32/dpi.h"

#include <cmath>

// For example, 120 twips at 144 DPI is 120 × 144 / 1440 = 12 pixels.
int TwipsToPixels(int twips, UINT dpi) { return static_cast<int>(std::lround(twips * double(dpi) / 1440.0)); }

int PixelsToTwips(int pixels, UINT dpi) { return static_cast<int>(std::lround(pixels * 1440.0 / double(dpi))); }

UINT WindowDpi(HWND window)
{
    const UINT dpi = window ? GetDpiForWindow(window) : 0;
    // A null window, or a zero from GetDpiForWindow, gives 96.
    return dpi ? dpi : 96;
}

HFONT CreatePointFont(const wchar_t* family, double pointSize, bool bold, UINT dpi)
{
    LOGFONTW font{};
    // A negative height asks for the character height rather than the cell height. 9 points at 96
    // DPI gives -12.
    font.lfHeight = -static_cast<LONG>(std::lround(pointSize * dpi / 72.0));
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(font.lfFaceName, family, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}
