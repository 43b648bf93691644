#pragma once

#include <windows.h>

// An edit field's number too wide for it is drawn as its start and an
// ellipsis, never scrolled to show a part of it as if it were all of it. The
// text itself stays whole: selection, copy and screen readers get all of it.

// Whether the field's whole text fits its width in its font.
bool EditTextFits(HWND edit);
// Paints the field (for WM_PAINT) with its text cut to its width and marked
// with an ellipsis, in the colours its parent gives it.
void PaintCutText(HWND edit);
