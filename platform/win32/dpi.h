#pragma once

#include <windows.h>

// Twips are 1/1440 inch; a window's DPI says how many pixels make an inch.
int TwipsToPixels(int twips, UINT dpi);
int PixelsToTwips(int pixels, UINT dpi);

// The DPI the window is drawn at (per monitor), 96 when it cannot be told.
UINT WindowDpi(HWND window);

// A font of `pointSize` points at `dpi`.
HFONT CreatePointFont(const wchar_t* family, double pointSize, bool bold, UINT dpi);
