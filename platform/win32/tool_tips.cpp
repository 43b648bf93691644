/*
 * One tooltip window holds a tool per control. create must run first; add registers a control with
 * an empty tip, and setText and text then find that tool through the same parent and handle pair
 * that toolOf builds.
 */
#include "platform/win32/tool_tips.h"

#include <commctrl.h>

namespace {

// A control's tool: the tooltip tracks the mouse over the control itself.
TTTOOLINFOW toolOf(HWND control, wchar_t* text)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control);
    // With TTF_IDISHWND the id is the control's own handle and hwnd its parent; every message must
    // give the same pair to reach the tool.
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    return tool;
}

} // namespace

void ToolTips::create(HWND owner, HINSTANCE instance)
{
    m_window = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance,
                               nullptr);
}

void ToolTips::add(HWND control)
{
    TTTOOLINFOW tool = toolOf(control, const_cast<wchar_t*>(L""));
    // TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself, so nothing has to
    // relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    SendMessageW(m_window, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTips::setText(HWND control, std::wstring text)
{
    TTTOOLINFOW tool = toolOf(control, text.data());
    SendMessageW(m_window, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::wstring ToolTips::text(HWND control) const
{
    // Its 256 characters are the size passed to TTM_GETTEXTW below.
    wchar_t text[256] = {};
    TTTOOLINFOW tool = toolOf(control, text);
    SendMessageW(m_window, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}
