/*
 * Tells whether an edit's text fits its formatting rectangle. When it does not, the field is
 * painted here instead: first the background its parent's colour message gives, then the whole
 * text on one line from the left, ending in an ellipsis where it is cut.
 */
#include "platform/win32/cut_text.h"

#include "platform/win32/window_text.h"

#include <string>

bool EditTextFits(HWND edit)
{
    // An empty field always fits, and its width is not measured.
    if (GetWindowTextLengthW(edit) == 0)
        return true;
    RECT area;
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    // EM_GETRECT gives the formatting rectangle inside the margins, so the comparison uses the
    // width the text can actually take.
    return TextWidth(edit) <= area.right - area.left;
}

void PaintCutText(HWND edit)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(edit, &ps);
    RECT client;
    GetClientRect(edit, &client);
    // The colours the parent gives the field, as the edit would ask for them:
    // read-only fields as static ones.
    const bool readOnly = (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) != 0;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(edit), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    // A null brush from the parent falls back to the system's face colour for read-only fields and
    // its window colour otherwise.
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
    RECT text;
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring whole = WindowText(edit);
    // DT_NOPREFIX keeps '&' literal, and DT_END_ELLIPSIS cuts at the end so that the number's
    // start stays in view.
    DrawTextW(dc, whole.c_str(), static_cast<int>(whole.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT | DT_TOP);
    SelectObject(dc, old);
    EndPaint(edit, &ps);
}
