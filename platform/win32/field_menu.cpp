/*
 * Builds an edit's context menu whose item ids are the very messages the items stand for, then
 * appends the window's commands. The menu is tracked with TPM_RETURNCMD, so the choice is acted on
 * here rather than arriving as WM_COMMAND.
 */
#include "platform/win32/field_menu.h"

namespace {

POINT menuPoint(HWND field, LPARAM at)
{
    // -1 means the menu was asked for from the keyboard. Otherwise lParam holds screen
    // coordinates, and the short casts keep them negative on monitors left of or above the primary
    // one.
    if (at != -1)
        return {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    RECT r;
    GetClientRect(field, &r);
    POINT middle{r.right / 2, r.bottom / 2};
    ClientToScreen(field, &middle);
    return middle;
}

} // namespace

void ShowEntryMenu(HWND edit, LPARAM at, WindowCommands& commands)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selected = start != end;
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit));
    const auto enabled = [](bool on) { return on ? MF_STRING : MF_STRING | MF_GRAYED; };
    // The ids are the messages each item sends, as in the system's own menu.
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, enabled(SendMessageW(edit, EM_CANUNDO, 0, 0) != 0), WM_UNDO, L"&Undo");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, enabled(selected), WM_CUT, L"Cu&t");
    AppendMenuW(menu, enabled(selected), WM_COPY, L"&Copy");
    AppendMenuW(menu, enabled(IsClipboardFormatAvailable(CF_UNICODETEXT) != 0), WM_PASTE, L"&Paste");
    AppendMenuW(menu, enabled(selected), WM_CLEAR, L"&Delete");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // Enabled unless the whole text is already selected. With 5 characters, it is greyed only for
    // a selection from 0 to 5.
    AppendMenuW(menu, enabled(start != 0 || end != length), EM_SETSEL, L"Select &All");
    commands.appendWindowCommands(menu);
    const POINT point = menuPoint(edit, at);
    const auto chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, edit, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
    // 0 means the menu closed with nothing chosen.
    case 0:
        break;
    case EM_SETSEL:
        // 0 and -1 select the whole text.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        break;
    case WM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        SendMessageW(edit, chosen, 0, 0);
        break;
    default:
        // Any other id is one of the commands the window appended.
        commands.runWindowCommand(chosen);
        break;
    }
}
