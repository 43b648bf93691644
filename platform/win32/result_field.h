#pragma once

#include "platform/win32/field_menu.h"

#include <windows.h>

// What a result field tells the window it sits in; its menu ends with the window's commands.
class ResultFieldHost : public WindowCommands {
public:
    virtual ~ResultFieldHost() = default;
    // The person selected text in `field` (with the mouse); Ctrl+C copies it now.
    virtual void resultSelected(HWND field) = 0;
};

// Turns a read-only EDIT into a result field: selectable with the mouse
// (drag, double-click selects the whole number, a context menu with Copy and
// Select All, then the window's commands) without ever taking the keyboard focus, and, when its text is
// wider than the field, drawn cut (see cut_text.h).
void MakeResultField(HWND edit, ResultFieldHost& host);

// Clears the field's selection.
void ClearResultSelection(HWND edit);
bool HasSelection(HWND edit);
