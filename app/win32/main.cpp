#include "platform/win32/locale_separator.h"
#include "platform/win32/program_end.h"
#include "platform/win32/program_host.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/utf.h"
#include "program/program.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The arguments as the command line's parser would split them (blanks
// between arguments, quotes around one). Parsed here rather than by shell32,
// which the program does not otherwise load.
std::vector<std::string> splitArguments(const wchar_t* arguments)
{
    std::vector<std::string> split;
    std::wstring argument;
    bool quoted = false;
    for (const wchar_t* c = arguments; c && *c; ++c) {
        if (*c == L'"') {
            quoted = !quoted;
        } else if (!quoted && (*c == L' ' || *c == L'\t')) {
            if (!argument.empty())
                split.push_back(Narrow(argument));
            argument.clear();
        } else {
            argument += *c;
        }
    }
    if (!argument.empty())
        split.push_back(Narrow(argument));
    return split;
}

int runMessageLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const std::vector<std::string> split = splitArguments(arguments);
    const std::vector<std::string_view> words(split.begin(), split.end());

    RegistrySettingsStore settings;
    Win32ProgramEnd programEnd;
    Program program(settings, programEnd, LocaleDecimalSeparator());
    ProgramHost host(program, instance, showCommand); // goes first, storing the windows still open
    program.start(WindowEntryToStart(words));
    return runMessageLoop();
}
