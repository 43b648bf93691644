/*
 * Measures a control's text with TextWidth to pick a font small enough for it, or to tell whether
 * a label's text fits.
 */
#include "platform/win32/text_fit.h"

#include "platform/win32/font_cache.h"
#include "platform/win32/window_text.h"
#include "window/control.h"

namespace {

constexpr double kFontStep = 0.25;
constexpr double kMinimumPointSize = 7.0;

} // namespace

HFONT FittingFont(HWND control, int width, Font font, FontCache& fonts)
{
    HFONT chosen = fonts.font(font);
    // Steps down by 0.25 points while the text is too wide, 7 points at the least; 1e-9 keeps 7.0
    // despite rounding.
    for (double size = font.pointSize - kFontStep; TextWidth(control, chosen) > width && size >= kMinimumPointSize - 1e-9;
         size -= kFontStep) {
        font.pointSize = size;
        chosen = fonts.font(font);
    }
    return chosen;
}

bool LabelTextFits(HWND label)
{
    RECT client;
    GetClientRect(label, &client);
    return TextWidth(label) <= client.right;
}
