#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// `text` (UTF-8, lines ending in '\n') with Windows' line ends, "\r\n".
std::wstring WithWindowsLineEnds(std::string_view text);

// Puts `text` on the clipboard as CF_UNICODETEXT with Windows' line ends,
// `owner` owning it. False when the clipboard stayed busy (another program
// holding it open) or memory ran out; the clipboard is then as it was.
bool PutTextOnClipboard(HWND owner, std::string_view text);
