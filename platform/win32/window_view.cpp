// The window itself: built from the model, placed and shown, and kept in step
// with every change the model reports.
#include "platform/win32/window_view.h"

#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_classes.h"
#include "platform/win32/window_placement.h"
#include "platform/win32/window_text.h"
#include "window/window.h"
#include "window/window_geometry.h"

#include <objbase.h>

#include <string>

using namespace window_classes;

WindowView::WindowView(Window& window, HINSTANCE instance) : m_model(window), m_instance(instance)
{
    RegisterWindowClasses(instance);
    // A single-threaded apartment: a screen reader's calls to the controls'
    // accessible objects then arrive through this thread's message loop.
    m_comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    m_window = CreateWindowExW(kWindowExStyle, kWindowClass, Widen(window.caption()).c_str(), kWindowStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowView::windowProc));
    m_fonts.setDpi(WindowDpi(m_window));
    m_toolTips.create(m_window, instance);

    for (Control* control : window.controls())
        createControl(*control);
    layout();
    for (Control* control : window.controls())
        controlChanged(*control);
    fitSize();
    window.setObserver(this);
}

WindowView::~WindowView()
{
    m_model.setObserver(nullptr);
    if (IsWindow(m_window)) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
    if (m_comStarted)
        CoUninitialize();
}

int WindowView::px(int twips) const { return TwipsToPixels(twips, dpi()); }

HWND WindowView::handleFor(const Control& control) const
{
    const Item* item = itemFor(control);
    return item ? item->handle : nullptr;
}

const WindowView::Item* WindowView::itemFor(const Control& control) const
{
    const auto it = m_items.find(&control);
    return it == m_items.end() ? nullptr : &it->second;
}

WindowView::Item* WindowView::itemFor(HWND handle)
{
    const auto it = m_controls.find(handle);
    return it == m_controls.end() ? nullptr : &m_items.at(it->second);
}

void WindowView::fitSize()
{
    // The designed outer size, but never smaller than the controls and their
    // margin need inside this system's frame.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, kWindowExStyle, dpi());
    const Size frameSize{frame.right - frame.left, frame.bottom - frame.top};
    const Size least = ClientSize(m_model);
    const Size client = ClientSizeInFrame({px(m_model.geometry().width), px(m_model.geometry().height)}, frameSize,
                                          {px(least.width), px(least.height)});
    SetWindowPos(m_window, nullptr, 0, 0, client.width + frameSize.width, client.height + frameSize.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowView::placeWindow()
{
    const int left = px(m_model.geometry().left);
    const int top = px(m_model.geometry().top);
    SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer;
    GetWindowRect(m_window, &outer);
    m_placedAt = PlaceOnWorkArea(outer);
    if (m_placedAt.x != outer.left || m_placedAt.y != outer.top) {
        // Brought onto a work area: that is a move, so it is stored.
        SetWindowPos(m_window, nullptr, m_placedAt.x, m_placedAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_model.moveWindow(PixelsToTwips(m_placedAt.x, dpi()), PixelsToTwips(m_placedAt.y, dpi()));
    }
}

void WindowView::show(int showCommand)
{
    fitSize();
    placeWindow();
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
    m_shown = true;
    // Showing may already have put the focus into the control (activation);
    // the first focus still selects the entry, as a Tab into it would.
    if (const Item* item = m_model.focused() ? itemFor(*m_model.focused()) : nullptr) {
        m_settingFocus = true;
        SetFocus(item->handle);
        m_settingFocus = false;
        if (item->control->kind() == ControlKind::EntryField)
            SendMessageW(item->handle, EM_SETSEL, 0, -1);
    }
}

void WindowView::controlChanged(const Control& control)
{
    Item* found = m_items.count(&control) ? &m_items.at(&control) : nullptr;
    if (!found)
        return;
    Item& item = *found;
    switch (control.kind()) {
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(control);
        SetWindowPos(item.handle, nullptr, px(frame.geometry().left), px(frame.geometry().top), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(item.handle, frame.isVisible() ? SW_SHOWNA : SW_HIDE);
        break;
    }
    case ControlKind::Button:
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts.font(control.font())), TRUE);
        break;
    case ControlKind::Label:
    case ControlKind::EntryField:
    case ControlKind::ResultField: {
        // Only a real difference is written, so the caret of an unchanged field stays put.
        const std::wstring text = Widen(control.displayText());
        if (WindowText(item.handle) != text) {
            m_writing = true;
            SetWindowTextW(item.handle, text.c_str());
            m_writing = false;
            if (item.handle == m_pendingResult)
                m_pendingResult = nullptr;
        }
        fitText(item);
        break;
    }
    case ControlKind::Chooser: {
        const auto& chooser = static_cast<const Chooser&>(control);
        if (item.listed != chooser.items()) { // the first list, or a new one
            SendMessageW(item.handle, CB_RESETCONTENT, 0, 0);
            for (const std::string& text : chooser.items())
                SendMessageW(item.handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
            item.listed = chooser.items();
        }
        const int index = chooser.listIndex();
        if (SendMessageW(item.handle, CB_GETCURSEL, 0, 0) != index)
            SendMessageW(item.handle, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        break;
    }
    }
    announceChange(item);
}

void WindowView::focusChanged(const Control* focused)
{
    const Item* item = focused ? itemFor(*focused) : nullptr;
    if (!item || !m_shown || GetFocus() == item->handle)
        return;
    m_settingFocus = true;
    SetFocus(item->handle);
    m_settingFocus = false;
    // Focus that arrives by Tab or by the program selects the entry, so typing
    // replaces it; that selection is now the one.
    if (focused->kind() == ControlKind::EntryField) {
        SendMessageW(item->handle, EM_SETSEL, 0, -1);
        clearResultSelections();
    }
}
