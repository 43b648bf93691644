// Fitting a text to its control: a smaller font down to a readable size, then
// cut, with the whole text in the tooltip.
#include "platform/win32/form_window.h"

#include "platform/win32/cut_text.h"
#include "platform/win32/form_window_shared.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_text.h"
#include "window/form1.h"

#include <commctrl.h>

#include <string>

using namespace form_window;

namespace {

// A number too wide for its field is drawn smaller, in these steps, down to a
// size that stays readable; only beyond that is it cut.
constexpr double kFontStep = 0.25;
constexpr double kMinimumPointSize = 7.0;

// Whether a static label's text fits its width in its font.
bool labelTextFits(HWND label)
{
    RECT client;
    GetClientRect(label, &client);
    return TextWidth(label) <= client.right;
}

} // namespace

std::wstring FormWindow::toolTipFor(const Control& control) const
{
    const Item* item = itemFor(control);
    if (!item)
        return {};
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(item->handle);
    tool.uId = reinterpret_cast<UINT_PTR>(item->handle);
    tool.lpszText = text;
    SendMessageW(m_toolTip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}

bool FormWindow::isSelectable(const Item& item) const
{
    return item.control->kind() == ControlKind::ResultField || item.control == &m_form.Label18;
}

bool FormWindow::isNumberField(const Item& item) const
{
    return item.control->kind() == ControlKind::EntryField || isSelectable(item);
}

bool FormWindow::textFits(const Item& item) const
{
    return isNumberField(item) ? EditTextFits(item.handle) : labelTextFits(item.handle);
}

void FormWindow::fitText(const Item& item)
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
    Font font = item.control->font();
    HFONT chosen = fontFor(font);
    for (double size = font.pointSize - kFontStep;
         TextWidth(item.handle, chosen) > room.right - room.left && size >= kMinimumPointSize - 1e-9; size -= kFontStep) {
        font.pointSize = size;
        chosen = fontFor(font);
    }
    // Set only when it changes, so that typing into an entry keeps its caret and scroll.
    if (reinterpret_cast<HFONT>(SendMessageW(item.handle, WM_GETFONT, 0, 0)) != chosen)
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), FALSE);
    InvalidateRect(item.handle, nullptr, TRUE);
    updateToolTip(item);
}

void FormWindow::updateToolTip(const Item& item)
{
    const ControlKind kind = item.control->kind();
    if (kind != ControlKind::Label && kind != ControlKind::ResultField && kind != ControlKind::EntryField)
        return;
    // The whole text, only where it is shown cut.
    std::wstring text = textFits(item) ? std::wstring() : Widen(ModelText(*item.control));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(item.handle);
    tool.uId = reinterpret_cast<UINT_PTR>(item.handle);
    tool.lpszText = text.data();
    SendMessageW(m_toolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}
