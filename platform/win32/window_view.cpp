// The window itself: built from the model, placed and shown, and kept in step
// with every change the model reports.
#include "platform/win32/window_view.h"

#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_classes.h"
#include "platform/win32/window_placement.h"
#include "platform/win32/window_text.h"
#include "window/form1.h"

#include <objbase.h>

#include <algorithm>
#include <string>

using namespace window_classes;

namespace {

constexpr int kMarginTwips = 120;

} // namespace

const std::string& WindowView::modelText(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::EntryField:
        return static_cast<const EntryField&>(control).text();
    case ControlKind::ResultField:
        return static_cast<const ResultField&>(control).text();
    case ControlKind::Label:
        return static_cast<const Label&>(control).caption();
    default: {
        static const std::string none;
        return none;
    }
    }
}

WindowView::WindowView(Form1& form, HINSTANCE instance) : m_form(form), m_instance(instance)
{
    RegisterWindowClasses(instance);
    // A single-threaded apartment: a screen reader's calls to the controls'
    // accessible objects then arrive through this thread's message loop.
    m_comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    m_window = CreateWindowExW(kWindowExStyle, kWindowClass, Widen(form.caption()).c_str(), kWindowStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowView::windowProc));
    m_fonts.setDpi(WindowDpi(m_window));
    m_toolTips.create(m_window, instance);

    for (Control* control : form.controls())
        createControl(*control);
    layout();
    for (Control* control : form.controls())
        controlChanged(*control);
    fitSize();
    form.setObserver(this);
}

WindowView::~WindowView()
{
    m_form.setObserver(nullptr);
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
    RECT content{0, 0, 0, 0};
    for (const auto& [control, item] : m_items) {
        if (control->frame())
            continue;
        const Twips& g = control->geometry();
        content.right = std::max<LONG>(content.right, px(g.left + g.width + kMarginTwips));
        content.bottom = std::max<LONG>(content.bottom, px(g.top + g.height + kMarginTwips));
    }
    AdjustWindowRectExForDpi(&content, kWindowStyle, FALSE, kWindowExStyle, dpi());
    const int width = std::max<int>(px(m_form.geometry().width), content.right - content.left);
    const int height = std::max<int>(px(m_form.geometry().height), content.bottom - content.top);
    SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowView::placeWindow()
{
    const int left = px(m_form.geometry().left);
    const int top = px(m_form.geometry().top);
    SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer;
    GetWindowRect(m_window, &outer);
    m_placedAt = PlaceOnWorkArea(outer);
    if (m_placedAt.x != outer.left || m_placedAt.y != outer.top) {
        // Brought onto a work area: that is a move, so it is stored.
        SetWindowPos(m_window, nullptr, m_placedAt.x, m_placedAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_form.moveWindow(PixelsToTwips(m_placedAt.x, dpi()), PixelsToTwips(m_placedAt.y, dpi()));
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
    if (const Item* item = m_form.focused() ? itemFor(*m_form.focused()) : nullptr) {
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
        const std::wstring text = Widen(modelText(control));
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
    case ControlKind::DnChooser: {
        const int index = static_cast<const DnChooser&>(control).listIndex();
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
