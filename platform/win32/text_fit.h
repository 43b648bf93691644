#pragma once

#include <windows.h>

class FontCache;
struct Font;

// A text too wide for its control is drawn in a smaller font, in steps, down to
// a size that stays readable; only beyond that is it cut (and then its whole
// text is the control's tooltip).

// The font in which the control's text fits `width` pixels: `font` when it
// fits, else the first smaller step that fits, else the smallest step.
HFONT FittingFont(HWND control, int width, Font font, FontCache& fonts);

// Whether a static label's text fits its width in its font.
bool LabelTextFits(HWND label);
