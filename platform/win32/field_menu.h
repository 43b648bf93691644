#pragma once

#include <windows.h>

// The commands of the window a field sits in, which its context menu ends with.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    // Appends a separator and each command with its shortcut; nothing when the window has none.
    virtual void appendWindowCommands(HMENU menu) const = 0;
    // Runs the command a menu returned; false for an id that is none of them.
    virtual bool runWindowCommand(UINT id) = 0;
};

// The first id a window command takes in a menu, beyond any of a field's own items.
constexpr UINT kFirstWindowCommand = 0x7000;

// An entry's context menu: the edit's own items as the system's menu has
// them (Undo; Cut, Copy, Paste, Delete; Select All), enabled as there, then
// the window's commands. It opens where the system's would: at the pointer,
// or from the keyboard in the middle of the field. Chosen items act on the
// edit as the system's would.
void ShowEntryMenu(HWND edit, LPARAM at, WindowCommands& commands);
