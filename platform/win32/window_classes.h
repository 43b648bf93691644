#pragma once

#include "window/control.h"

#include <windows.h>

#include <string>

// What the files of FormWindow share: its window classes and styles, and the
// text a control shows in the model.
namespace form_window {

constexpr const wchar_t* kWindowClass = L"OrvandelForm";
constexpr const wchar_t* kFrameClass = L"OrvandelFrame";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN; // fixed border, close box only
constexpr DWORD kWindowExStyle = 0;
constexpr UINT_PTR kControlSubclass = 0x4f46; // the subclass of focusable controls

// The text of an entry, result or label; empty for the other kinds.
const std::string& ModelText(const Control& control);

} // namespace form_window
