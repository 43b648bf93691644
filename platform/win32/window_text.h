#pragma once

#include <windows.h>

#include <string>

// A control's text, whole.
std::wstring WindowText(HWND window);
// The width in pixels of a control's text drawn in `font`, by default the
// control's own.
int TextWidth(HWND window, HFONT font = nullptr);
