#include "modes/modes.h"
#include "platform/win32/locale_separator.h"
#include "platform/win32/pipe_run_opener.h"
#include "platform/win32/pipe_run_window.h"
#include "platform/win32/program_end.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/window_view.h"
#include "window/form1.h"

#include <windows.h>
#include <commctrl.h>

#include <string_view>

namespace {

// Whether `name` is one of the arguments, as the command line's parser would
// split them (blanks between arguments, quotes around one). Parsed here
// rather than by shell32, which the program does not otherwise load.
bool hasArgument(const wchar_t* arguments, std::wstring_view name)
{
    std::wstring argument;
    bool quoted = false;
    for (const wchar_t* c = arguments;; ++c) {
        if (*c == L'"') {
            quoted = !quoted;
            continue;
        }
        if (*c == L'\0' || (!quoted && (*c == L' ' || *c == L'\t'))) {
            if (argument == name)
                return true;
            argument.clear();
            if (*c == L'\0')
                return false;
            continue;
        }
        argument += *c;
    }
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

// The main window, the program as it always was; its fields' menus and Ctrl+R open the Pipe Run window.
int runMainWindow(HINSTANCE instance, int showCommand)
{
    RegistrySettingsStore settings;
    Win32ProgramEnd programEnd;
    Form1 form(settings, programEnd, LocaleDecimalSeparator());
    Modes modes(form);
    form.start();

    WindowView window(form, instance);
    PipeRunOpener pipeRun(settings, form, window, instance); // goes first, storing an open Pipe Run window
    window.show(showCommand);
    return runMessageLoop();
}

// The Pipe Run window alone (--pipe-run): closing it ends the program.
int runPipeRun(HINSTANCE instance, int showCommand)
{
    RegistrySettingsStore settings;
    PipeRunWindow window(settings, LocaleDecimalSeparator(), instance);
    window.setClosedHandler([] { PostQuitMessage(0); });
    window.view().show(showCommand);
    return runMessageLoop();
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int showCommand) // any other argument is ignored
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (arguments && hasArgument(arguments, L"--pipe-run"))
        return runPipeRun(instance, showCommand);
    return runMainWindow(instance, showCommand);
}
