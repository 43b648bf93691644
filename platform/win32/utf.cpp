/*
 * Converts between UTF-8 and UTF-16 with the Windows code-page functions, each in two calls: one
 * counts the output, the second fills it.
 */
#include "platform/win32/utf.h"

#include <windows.h>

std::wstring Widen(std::string_view utf8)
{
    // Returns at once, since a zero input length would make the counting call fail.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // The length is given, so no terminator is counted: "é", 2 bytes, counts 1 wide character.
    const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), count);
    return text;
}

std::string Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    const int count = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), count, nullptr, nullptr);
    return text;
}
