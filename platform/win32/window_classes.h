#pragma once

#include <windows.h>

// The window classes a view is made of, their styles, and the subclass its
// focusable controls get.
namespace window_classes {

constexpr const wchar_t* kWindowClass = L"OrvandelForm";
constexpr const wchar_t* kFrameClass = L"OrvandelFrame";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN; // fixed border, close box only
constexpr DWORD kWindowExStyle = 0;
constexpr UINT_PTR kControlSubclass = 0x4f46; // the subclass of focusable controls

// Registers both classes for `instance`, once. The window class's procedure is
// DefWindowProcW until a view sets its own; a frame's container hands what its
// controls tell it on to the window and paints the background its box leaves open.
void RegisterWindowClasses(HINSTANCE instance);

} // namespace window_classes
