// What the window does for the model and for whoever holds it beyond showing
// its controls: the window's commands (in the fields' menus and on Ctrl and a
// key), the clipboard, and closing a window that is not the program.
#include "platform/win32/window_view.h"

#include "platform/win32/clipboard.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_classes.h"
#include "window/window.h"

#include <cwctype>

using namespace window_classes;

namespace {

// The menu's words with '&' before the access key, and the shortcut beside them.
std::wstring menuText(const WindowCommand& command)
{
    std::wstring text = Widen(command.text);
    const auto key = static_cast<wchar_t>(command.accessKey);
    for (std::size_t i = 0; key && i < text.size(); ++i)
        if (towupper(text[i]) == towupper(key)) {
            text.insert(i, 1, L'&');
            break;
        }
    if (command.ctrlKey)
        text += std::wstring(L"\tCtrl+") + static_cast<wchar_t>(command.ctrlKey);
    return text;
}

} // namespace

bool WindowView::hasCommands() const { return !m_model.commands().empty(); }

void WindowView::appendWindowCommands(HMENU menu) const
{
    const auto& commands = m_model.commands();
    if (commands.empty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < commands.size(); ++i)
        AppendMenuW(menu, MF_STRING, kFirstWindowCommand + static_cast<UINT>(i), menuText(commands[i]).c_str());
}

bool WindowView::runWindowCommand(UINT id)
{
    if (id < kFirstWindowCommand || id - kFirstWindowCommand >= m_model.commands().size() || m_model.ended())
        return false;
    m_model.runCommand(id - kFirstWindowCommand);
    return true;
}

UINT WindowView::commandForKey(WPARAM virtualKey) const
{
    const auto& commands = m_model.commands();
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].ctrlKey && static_cast<WPARAM>(commands[i].ctrlKey) == virtualKey)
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
