/*
 * Converts UTF-8 text to wide text with CRLF line ends and places it on the clipboard. Opening the
 * clipboard is retried 20 times, 10 ms apart, before giving up.
 */
#include "platform/win32/clipboard.h"

#include "platform/win32/utf.h"

#include <cstring>

std::wstring WithWindowsLineEnds(std::string_view text)
{
    const std::wstring wide = Widen(text);
    std::wstring out;
    // Leaves room for about one added '\r' per 16 characters.
    out.reserve(wide.size() + wide.size() / 16);
    for (wchar_t c : wide) {
        // A '\n' already preceded by '\r' is left alone, so "a\r\nb" stays as it is while "a\nb"
        // becomes "a\r\nb".
        if (c == L'\n' && (out.empty() || out.back() != L'\r'))
            out += L'\r';
        out += c;
    }
    return out;
}

bool PutTextOnClipboard(HWND owner, std::string_view text)
{
    const std::wstring wide = WithWindowsLineEnds(text);
    // Counts the terminating null, which the memcpy copies too.
    const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!data)
        return false;
    std::memcpy(GlobalLock(data), wide.c_str(), bytes);
    GlobalUnlock(data);
    // Another program may hold the clipboard open for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 20 && !opened; ++attempt) {
        opened = OpenClipboard(owner) != 0;
        if (!opened)
            Sleep(10);
    }
    if (!opened) {
        GlobalFree(data);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
    CloseClipboard();
    // On success the clipboard owns `data`. Only a failed SetClipboardData leaves it to be freed
    // here.
    if (!put)
        GlobalFree(data);
    return put;
}
