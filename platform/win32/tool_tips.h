#pragma once

#include <windows.h>

#include <string>

// The tooltips of a window's controls: one tooltip window, each control a tool
// of its own whose tip shows only while its text is set (a text shown cut).
class ToolTips {
public:
    ToolTips() = default;
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // The tooltip window, owned by `owner` and destroyed with it.
    void create(HWND owner, HINSTANCE instance);
    // Makes `control` a tool, with no tip yet.
    void add(HWND control);
    void setText(HWND control, std::wstring text);
    std::wstring text(HWND control) const;

private:
    HWND m_window = nullptr;
};
