#pragma once

#include <windows.h>

#include <string>

// A control's text, whole.
std::wstring WindowText(HWND window);
// The width in pixels of a control's text drawn in the control's own font.
int TextWidth(HWND window);
