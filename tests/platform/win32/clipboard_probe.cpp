// Reads the clipboard from another Windows process, as a program pasting
// text does: its Unicode text, written out in UTF-8 exactly as it is held,
// line ends included. Exits 1 when the clipboard holds no text.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

int main()
{
    std::wstring text;
    bool found = false;
    for (int attempt = 0; attempt < 50 && !found; ++attempt) {
        if (!OpenClipboard(nullptr)) {
            Sleep(20); // the program may hold it open for a moment
            continue;
        }
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = chars;
                found = true;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        if (!found)
            break;
    }
    if (!found)
        return 1;
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()),
                        nullptr, nullptr);
    _setmode(_fileno(stdout), _O_BINARY); // as held: no line end rewritten on the way out
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
