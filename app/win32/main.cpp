#include "modes/modes.h"
#include "platform/win32/locale_separator.h"
#include "platform/win32/program_end.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/window_view.h"
#include "window/form1.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) // the program reads no arguments
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    RegistrySettingsStore settings;
    Win32ProgramEnd programEnd;
    Form1 form(settings, programEnd, LocaleDecimalSeparator());
    Modes modes(form);
    form.start();

    WindowView window(form, instance);
    window.show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
