// Fitting a text to its control: a smaller font down to a readable size, then
// cut, with the whole text in the tooltip.
#include "platform/win32/form_window.h"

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

bool FormWindow::textFits(const Item& item) const
{
    return isSelectable(item) ? ResultTextFits(item.handle) : labelTextFits(item.handle);
}

void FormWindow::fitText(const Item& item)
{
    const ControlKind kind = item.control->kind();
    if (kind != ControlKind::Label && kind != ControlKind::ResultField)
        return;
    Font font = item.control->font();
    const double design = font.pointSize;
    SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(font)), FALSE);
    for (double size = design - kFontStep; !textFits(item) && size >= kMinimumPointSize - 1e-9; size -= kFontStep) {
        font.pointSize = size;
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(font)), FALSE);
    }
    InvalidateRect(item.handle, nullptr, TRUE);
    updateToolTip(item);
}

void FormWindow::updateToolTip(const Item& item)
{
    const ControlKind kind = item.control->kind();
    if (kind != ControlKind::Label && kind != ControlKind::ResultField)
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
