// What the window does for the model and for whoever holds it beyond showing
// its controls: the window's commands (in the fields' menus and on Ctrl and a
// key), the clipboard, and closing a window that is not the program.
#include "platform/win32/window_view.h"

#include "platform/win32/clipboard.h"
#include "platform/win32/window_classes.h"
#include "window/window.h"

using namespace window_classes;

void WindowView::addCommand(WindowCommand command) { m_commands.push_back(std::move(command)); }

void WindowView::appendWindowCommands(HMENU menu) const
{
    if (m_commands.empty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const WindowCommand& command = m_commands[i];
        std::wstring text = command.text;
        if (command.key)
            text += std::wstring(L"\tCtrl+") + command.key;
        AppendMenuW(menu, MF_STRING, kFirstWindowCommand + static_cast<UINT>(i), text.c_str());
    }
}

bool WindowView::runWindowCommand(UINT id)
{
    if (id < kFirstWindowCommand || id - kFirstWindowCommand >= m_commands.size() || m_model.ended())
        return false;
    const std::function<void()> run = m_commands[id - kFirstWindowCommand].run; // may outlive what it changes
    run();
    return true;
}

UINT WindowView::commandForKey(WPARAM virtualKey) const
{
    for (std::size_t i = 0; i < m_commands.size(); ++i)
        if (m_commands[i].key && static_cast<WPARAM>(m_commands[i].key) == virtualKey)
            return kFirstWindowCommand + static_cast<UINT>(i);
    return 0;
}

void WindowView::copyRequested(const std::string& text) { PutTextOnClipboard(m_window, text); }

void WindowView::windowClosed(const Window&)
{
    // Hidden now, taken down later: the close is still running in this view's
    // own handlers. The window the system activates next gets the focus.
    ShowWindow(m_window, SW_HIDE);
    PostMessageW(m_window, kClosedMessage, 0, 0);
}

void WindowView::bringToFront()
{
    if (!m_shown) {
        show(SW_SHOWNORMAL);
        return;
    }
    ShowWindow(m_window, IsIconic(m_window) ? SW_RESTORE : SW_SHOW);
    SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(m_window);
}
