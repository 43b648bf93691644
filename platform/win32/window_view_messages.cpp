// What the window and its controls are told by the system: commands, keys,
// focus, moves and the end of the session, each handed to the model.
#include "platform/win32/window_view.h"

#include "platform/win32/cut_text.h"
#include "platform/win32/dpi.h"
#include "platform/win32/field_menu.h"
#include "platform/win32/result_field.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_classes.h"
#include "platform/win32/window_text.h"
#include "window/window.h"

#include <commctrl.h>

using namespace window_classes;

void WindowView::showKeyboardFocus()
{
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void WindowView::handleCommand(HWND from, WORD code)
{
    Item* item = itemFor(from);
    if (!item || m_model.ended())
        return;
    Control& control = *item->control;
    switch (control.kind()) {
    case ControlKind::EntryField:
        // Keystrokes, paste, cut and undo all end here; the model's own writes do not.
        if (code == EN_CHANGE && !m_writing)
            m_model.type(static_cast<EntryField&>(control), Narrow(WindowText(from)));
        break;
    case ControlKind::Chooser:
        // An item clicked in the open list is accepted (SELENDOK) before the
        // list closes; SELCHANGE may come before or after CLOSEUP, so the
        // choice is taken on acceptance, and a later SELCHANGE finds it taken.
        if (code == CBN_SELCHANGE || code == CBN_SELENDOK) {
            auto& chooser = static_cast<Chooser&>(control);
            m_model.choose(chooser, static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0)));
            controlChanged(chooser); // shows the model's choice should it have refused this one
        } else if (code == CBN_SELENDCANCEL || code == CBN_CLOSEUP) {
            // An open list follows the pointer; closed without a choice
            // (Escape, a click elsewhere) it may keep the item last pointed at.
            controlChanged(control);
        }
        break;
    case ControlKind::Button:
        if (code == BN_CLICKED)
            m_model.click(static_cast<Button&>(control));
        break;
    default:
        break;
    }
}

// Escape closes a window as its button that closes it does, as in any
// Windows dialog; a window without one (the main window, which Escape must
// never end) keeps the key, and so does an open list, which it closes.
bool WindowView::closeByEscape(const Control& from)
{
    const Item* item = itemFor(from);
    if (from.kind() == ControlKind::Chooser && item && SendMessageW(item->handle, CB_GETDROPPEDSTATE, 0, 0))
        return false;
    for (Control* control : m_model.controls())
        if (control->kind() == ControlKind::Button && control->role() == Role::ClosesWindow &&
            m_model.canTakeFocus(*control)) {
            m_model.click(static_cast<Button&>(*control));
            return true;
        }
    return false;
}

LRESULT CALLBACK WindowView::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<WindowView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

LRESULT WindowView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam)
            handleCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        const Item* item = itemFor(reinterpret_cast<HWND>(lParam));
        if (item && item->control->kind() == ControlKind::ResultField) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
            SetBkColor(dc, GetSysColor(COLOR_INFOBK));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
        }
        break;
    }
    case WM_SETFOCUS:
        // Activation gives the focus to the window; it belongs to the model's control.
        if (const Control* focused = m_model.focused()) {
            m_settingFocus = true;
            SetFocus(handleFor(*focused));
            m_settingFocus = false;
        }
        return 0;
    case WM_MOVE: {
        // Only a real move is handed on, so an unmoved window stores exactly what it read.
        if (!m_shown || IsIconic(m_window))
            break;
        RECT outer;
        GetWindowRect(m_window, &outer);
        if (outer.left == m_placedAt.x && outer.top == m_placedAt.y)
            break;
        m_placedAt = {outer.left, outer.top};
        m_model.moveWindow(PixelsToTwips(outer.left, dpi()), PixelsToTwips(outer.top, dpi()));
        break;
    }
    case WM_DPICHANGED: {
        // Moved onto a monitor of another DPI: fonts and twips follow it.
        m_fonts.setDpi(HIWORD(wParam));
        layout();
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        fitSize();
        return 0;
    }
    case WM_SYSCOMMAND:
        // A fixed-size window: no maximising or sizing, whatever the caption shows.
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE)
            return 0;
        break;
    case WM_ENDSESSION:
        // Signing out ends the program without WM_CLOSE; the position is kept all the same.
        if (wParam)
            m_model.close();
        return 0;
    case WM_CLOSE:
        // The model stores what it keeps and ends its window (the main window:
        // the program); closing is never refused.
        m_model.close();
        return 0;
    case kClosedMessage:
        if (m_closedHandler) {
            const std::function<void()> handler = m_closedHandler; // it may take this view down
            handler();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT CALLBACK WindowView::controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data)
{
    auto* self = reinterpret_cast<WindowView*>(data);
    Item* item = self->itemFor(window);
    if (message == WM_NCDESTROY || !item) {
        RemoveWindowSubclass(window, &WindowView::controlProc, kControlSubclass);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    bool handled = false;
    const LRESULT result = self->handleControlKey(*item, message, wParam, lParam, handled);
    return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}

LRESULT WindowView::handleControlKey(Item& item, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Control& control = *item.control;
    handled = true;
    switch (message) {
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(item.handle, message, wParam, lParam);
        if (control.kind() == ControlKind::EntryField) {
            // The field shows its whole number while it is edited; and a result
            // selected meanwhile stays the one selection (focus by Tab selects
            // the entry afresh, and that clears the result's).
            InvalidateRect(item.handle, nullptr, TRUE);
            if (m_pendingResult)
                resultSelected(m_pendingResult);
        }
        // A focus move made by the system (mouse, activation) reaches the model;
        // should the model keep the focus elsewhere, the controls follow it.
        if (!m_settingFocus) {
            m_model.focus(control);
            if (m_model.focused() && m_model.focused() != &control) {
                m_settingFocus = true;
                SetFocus(handleFor(*m_model.focused()));
                m_settingFocus = false;
            }
        }
        return result;
    }
    case WM_KEYDOWN:
        if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && runWindowCommand(commandForKey(wParam)))
            return 0;
        if (wParam == VK_TAB) {
            // The tab order is the model's.
            showKeyboardFocus();
            if (GetKeyState(VK_SHIFT) < 0)
                m_model.pressShiftTab();
            else
                m_model.pressTab();
            return 0;
        }
        if (wParam == VK_ESCAPE && closeByEscape(control))
            return 0;
        if (wParam == VK_RETURN && control.kind() == ControlKind::Button) {
            // Enter presses a focused button, as Space does.
            m_model.click(static_cast<Button&>(control));
            return 0;
        }
        if (control.kind() == ControlKind::EntryField && wParam != VK_SHIFT && wParam != VK_CONTROL &&
            wParam != VK_MENU && !(wParam == 'C' && GetKeyState(VK_CONTROL) < 0))
            clearResultSelections(); // the entry's own selection is now the person's last one
        break;
    case WM_CHAR:
        if (wParam == L'\t' || wParam == L'\r' || wParam == L'\n' || (wParam == 0x1B && m_model.ended()))
            return 0; // handled on key down; the controls would only beep
        if (wParam >= 1 && wParam <= 26 && commandForKey(L'A' + wParam - 1) != 0)
            return 0; // a command's Ctrl+key, run on key down
        if (wParam == 0x03 && m_pendingResult && HasSelection(m_pendingResult)) {
            // Ctrl+C copies the result the person selected last; the focus stays.
            SendMessageW(m_pendingResult, WM_COPY, 0, 0);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        InvalidateRect(item.handle, nullptr, TRUE); // left alone, a number too long shows cut
        break;
    case WM_PAINT:
        if (control.kind() == ControlKind::EntryField && GetFocus() != item.handle && !EditTextFits(item.handle)) {
            PaintCutText(item.handle);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        if (control.kind() == ControlKind::EntryField)
            clearResultSelections();
        break;
    case WM_CONTEXTMENU:
        // The entry's own menu acts on the entry: it takes the focus, as a
        // click would, and its selection becomes the one.
        if (control.kind() == ControlKind::EntryField) {
            clearResultSelections();
            if (GetFocus() != item.handle)
                SetFocus(item.handle);
            // The system's own menu, unless the window has commands to add to it.
            if (hasCommands()) {
                ShowEntryMenu(item.handle, lParam, *this);
                return 0;
            }
        }
        break;
    default:
        break;
    }
    handled = false;
    return 0;
}
