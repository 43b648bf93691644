/*
 * Reads a window's whole text and measures its width in pixels.
 */
#include "platform/win32/window_text.h"

std::wstring WindowText(HWND window)
{
    // One more for the terminator; the resize keeps only the characters actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

int TextWidth(HWND window, HFONT font)
{
    const std::wstring text = WindowText(window);
    HDC dc = GetDC(window);
    // A null font means the control's own (WM_GETFONT); the old object is put back before the DC
    // is released.
    HGDIOBJ old = SelectObject(dc, font ? font : reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size.cx;
}
