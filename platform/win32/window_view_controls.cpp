// Creating the Win32 controls for the model's controls, and placing them.
#include "platform/win32/form_window.h"

#include "core/pipe_flow.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_window_shared.h"
#include "platform/win32/utf.h"
#include "window/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

using namespace form_window;

HFONT FormWindow::fontFor(const Font& font)
{
    const auto key = std::make_tuple(font.family, font.pointSize, font.bold);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end())
        it = m_fonts.emplace(key, CreatePointFont(Widen(font.family).c_str(), font.pointSize, font.bold, m_dpi)).first;
    return it->second;
}

void FormWindow::createControl(Control& control)
{
    HWND parent = control.frame() ? m_items.at(control.frame()).handle : m_window;
    const std::wstring name = Widen(control.name());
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
        SetWindowLongPtrW(item.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::frameProc));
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
        if (&label == &m_form.Label18) {
            // The inside diameter is a result too: a borderless read-only field
            // that looks like a label but can be selected and copied like the others.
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
        item.handle = child(WS_EX_CLIENTEDGE, L"EDIT", Widen(ModelText(control)), WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL);
        break;
    case ControlKind::DnChooser:
        item.handle = child(0, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
        for (std::string_view label : DN_SERIES)
            SendMessageW(item.handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(label).c_str()));
        break;
    case ControlKind::ResultField:
        // Read-only and never focused, but selectable so that a result can be copied.
        item.handle = child(WS_EX_CLIENTEDGE, L"EDIT", L"", ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL);
        MakeResultField(item.handle, *this);
        break;
    }
    if (control.isFocusable())
        SetWindowSubclass(item.handle, &FormWindow::controlProc, kControlSubclass, reinterpret_cast<DWORD_PTR>(this));
    if (control.kind() == ControlKind::Label || control.kind() == ControlKind::ResultField ||
        control.kind() == ControlKind::EntryField) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(item.handle);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    ServeAccessible(item.handle, *this);
    if (item.groupBox)
        ServeAccessible(item.groupBox, *this);
    m_items[&control] = item;
    m_controls[item.handle] = &control;
}

void FormWindow::layout()
{
    auto px = [this](int twips) { return TwipsToPixels(twips, m_dpi); };
    for (auto& [control, item] : m_items) {
        const Twips& g = control->geometry();
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control->font())), FALSE);
        switch (control->kind()) {
        case ControlKind::Frame:
            SetWindowPos(item.handle, nullptr, px(g.left), px(g.top), px(g.width), px(g.height),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SendMessageW(item.groupBox, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control->font())), FALSE);
            // Beneath the controls it frames.
            SetWindowPos(item.groupBox, HWND_BOTTOM, 0, 0, px(g.width), px(g.height), SWP_NOACTIVATE);
            break;
        case ControlKind::DnChooser: {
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
