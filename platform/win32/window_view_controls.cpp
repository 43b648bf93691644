// Creating the Win32 controls for the model's controls, placing them, and
// fitting their texts.
#include "platform/win32/window_view.h"

#include "platform/win32/cut_text.h"
#include "platform/win32/text_fit.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_classes.h"
#include "window/window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

using namespace window_classes;

void WindowView::createControl(Control& control)
{
    HWND parent = control.frame() ? m_items.at(control.frame()).handle : m_window;
    Item item;
    item.control = &control;
    auto child = [&](DWORD exStyle, const wchar_t* cls, const std::wstring& text, DWORD style) {
        return CreateWindowExW(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + m_items.size())), m_instance,
                               nullptr);
    };
    switch (control.kind()) {
    case ControlKind::Frame: {
        // A container of its own, so that hiding or moving the frame takes its
        // contents along; the box drawn inside it is a plain group box.
        // No WS_CLIPCHILDREN: the box covers the whole container, so the
        // container must paint the background the box leaves open.
        item.handle = child(WS_EX_CONTROLPARENT, kFrameClass, L"", 0);
        const auto& frame = static_cast<const Frame&>(control);
        item.groupBox = CreateWindowExW(0, L"BUTTON", Widen(frame.caption()).c_str(),
                                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0, 0, 0, item.handle, nullptr,
                                        m_instance, nullptr);
        break;
    }
    case ControlKind::Button:
        item.handle = child(0, L"BUTTON", Widen(static_cast<const Button&>(control).caption()), WS_TABSTOP | BS_PUSHBUTTON);
        break;
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        if (label.role() == Role::WrittenNumber) {
            // A number the program writes into a label is a result too: a
            // borderless read-only field that looks like a label but can be
            // selected and copied like the others.
            item.handle = child(0, L"EDIT", Widen(label.caption()), ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL);
            SendMessageW(item.handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            MakeResultField(item.handle, *this);
            break;
        }
        const DWORD align = label.alignment() == Alignment::Right ? SS_RIGHT : SS_LEFT;
        // SS_NOTIFY lets the tooltip see the mouse over a cut text.
        item.handle = child(0, L"STATIC", Widen(label.caption()), align | SS_NOPREFIX | SS_ENDELLIPSIS | SS_NOTIFY);
        break;
    }
    case ControlKind::EntryField:
        item.handle = child(WS_EX_CLIENTEDGE, L"EDIT", Widen(control.displayText()), WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL);
        break;
    case ControlKind::Chooser:
        // Its items come with its first change (controlChanged), as a new list would.
        item.handle = child(0, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
        break;
    case ControlKind::ResultField:
        // Read-only and never focused, but selectable so that a result can be copied.
        item.handle = child(WS_EX_CLIENTEDGE, L"EDIT", L"", ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL);
        MakeResultField(item.handle, *this);
        break;
    }
    if (control.isFocusable())
        SetWindowSubclass(item.handle, &WindowView::controlProc, kControlSubclass, reinterpret_cast<DWORD_PTR>(this));
    if (control.kind() == ControlKind::Label || control.kind() == ControlKind::ResultField ||
        control.kind() == ControlKind::EntryField)
        m_toolTips.add(item.handle);
    ServeAccessible(item.handle, *this);
    if (item.groupBox)
        ServeAccessible(item.groupBox, *this);
    m_items[&control] = item;
    m_controls[item.handle] = &control;
}

void WindowView::layout()
{
    for (auto& [control, item] : m_items) {
        const Twips& g = control->geometry();
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts.font(control->font())), FALSE);
        switch (control->kind()) {
        case ControlKind::Frame:
            SetWindowPos(item.handle, nullptr, px(g.left), px(g.top), px(g.width), px(g.height),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SendMessageW(item.groupBox, WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts.font(control->font())), FALSE);
            // Beneath the controls it frames.
            SetWindowPos(item.groupBox, HWND_BOTTOM, 0, 0, px(g.width), px(g.height), SWP_NOACTIVATE);
            break;
        case ControlKind::Chooser: {
            // A drop-down list's height is its closed field plus the open list:
            // the field is made the designed height, the list shows eight items.
            const auto row = static_cast<int>(SendMessageW(item.handle, CB_GETITEMHEIGHT, 0, 0));
            SetWindowPos(item.handle, nullptr, px(g.left), px(g.top), px(g.width), px(g.height) + 8 * row + 2,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            for (int attempt = 0; attempt < 2; ++attempt) {
                RECT closed;
                GetWindowRect(item.handle, &closed);
                const int difference = px(g.height) - (closed.bottom - closed.top);
                if (difference == 0)
                    break;
                const auto field = static_cast<int>(SendMessageW(item.handle, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
                SendMessageW(item.handle, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, field + difference));
            }
            break;
        }
        default:
            SetWindowPos(item.handle, nullptr, px(g.left), px(g.top), px(g.width), px(g.height),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        fitText(item);
    }
    InvalidateRect(m_window, nullptr, TRUE);
}

bool WindowView::isSelectable(const Item& item) const
{
    return item.control->kind() == ControlKind::ResultField || item.control->role() == Role::WrittenNumber;
}

bool WindowView::isNumberField(const Item& item) const
{
    return item.control->kind() == ControlKind::EntryField || isSelectable(item);
}

bool WindowView::textFits(const Item& item) const
{
    return isNumberField(item) ? EditTextFits(item.handle) : LabelTextFits(item.handle);
}

void WindowView::fitText(const Item& item)
{
    const ControlKind kind = item.control->kind();
    if (kind != ControlKind::Label && kind != ControlKind::ResultField && kind != ControlKind::EntryField)
        return;
    // The room the text has: an edit's formatting rectangle, a label's client area.
    RECT room;
    if (isNumberField(item))
        SendMessageW(item.handle, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    else
        GetClientRect(item.handle, &room);
    HFONT chosen = FittingFont(item.handle, room.right - room.left, item.control->font(), m_fonts);
    // Set only when it changes, so that typing into an entry keeps its caret and scroll.
    if (reinterpret_cast<HFONT>(SendMessageW(item.handle, WM_GETFONT, 0, 0)) != chosen)
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), FALSE);
    InvalidateRect(item.handle, nullptr, TRUE);
    updateToolTip(item);
}

void WindowView::updateToolTip(const Item& item)
{
    // The whole text, only where it is shown cut.
    m_toolTips.setText(item.handle, textFits(item) ? std::wstring() : Widen(item.control->displayText()));
}

std::wstring WindowView::toolTipFor(const Control& control) const
{
    const Item* item = itemFor(control);
    return item ? m_toolTips.text(item->handle) : std::wstring();
}
