#include "platform/win32/form_window.h"

#include "core/pipe_flow.h"
#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_placement.h"
#include "platform/win32/window_text.h"
#include "window/form1.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

namespace {

constexpr const wchar_t* kWindowClass = L"OrvandelForm";
constexpr const wchar_t* kFrameClass = L"OrvandelFrame";
constexpr UINT_PTR kControlSubclass = 0x4f46;
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN; // fixed border, close box only
constexpr DWORD kWindowExStyle = 0;
constexpr int kMarginTwips = 120;
// A number too wide for its field is drawn smaller, in these steps, down to a
// size that stays readable; only beyond that is it cut.
constexpr double kFontStep = 0.25;
constexpr double kMinimumPointSize = 7.0;

const std::string& modelText(const Control& control)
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

// Whether a static label's text fits its width in its font.
bool labelTextFits(HWND label)
{
    RECT client;
    GetClientRect(label, &client);
    return TextWidth(label) <= client.right;
}

void registerClasses(HINSTANCE instance)
{
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    if (!GetClassInfoExW(instance, kWindowClass, &form)) {
        form.lpfnWndProc = DefWindowProcW; // replaced per window once its object is known
        form.hInstance = instance;
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = kWindowClass;
        // The icon resource of the program; a test program without one gets the default.
        form.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
        form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        RegisterClassExW(&form);
    }
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    if (!GetClassInfoExW(instance, kFrameClass, &frame)) {
        frame.lpfnWndProc = DefWindowProcW;
        frame.hInstance = instance;
        frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        frame.lpszClassName = kFrameClass;
        RegisterClassExW(&frame);
    }
}

} // namespace

FormWindow::FormWindow(Form1& form, HINSTANCE instance) : m_form(form), m_instance(instance)
{
    registerClasses(instance);
    m_window = CreateWindowExW(kWindowExStyle, kWindowClass, Widen(form.caption()).c_str(), kWindowStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, nullptr);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::windowProc));
    m_dpi = WindowDpi(m_window);

    m_toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_window, nullptr, instance,
                                nullptr);

    for (Control* control : form.controls())
        createControl(*control);
    layout();
    for (Control* control : form.controls())
        controlChanged(*control);
    fitSize();
    form.setObserver(this);
}

FormWindow::~FormWindow()
{
    m_form.setObserver(nullptr);
    if (IsWindow(m_window)) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
    for (auto& [key, font] : m_fonts)
        DeleteObject(font);
}

HWND FormWindow::handleFor(const Control& control) const
{
    const Item* item = itemFor(control);
    return item ? item->handle : nullptr;
}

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

const FormWindow::Item* FormWindow::itemFor(const Control& control) const
{
    const auto it = m_items.find(&control);
    return it == m_items.end() ? nullptr : &it->second;
}

FormWindow::Item* FormWindow::itemFor(HWND handle)
{
    const auto it = m_controls.find(handle);
    return it == m_controls.end() ? nullptr : &m_items.at(it->second);
}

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
    Item item{&control};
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
        item.handle = child(WS_EX_CLIENTEDGE, L"EDIT", Widen(modelText(control)), WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL);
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
    if (control.kind() == ControlKind::Label || control.kind() == ControlKind::ResultField) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(item.handle);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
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

void FormWindow::fitSize()
{
    // The designed outer size, but never smaller than the controls and their
    // margin need inside this system's frame.
    auto px = [this](int twips) { return TwipsToPixels(twips, m_dpi); };
    RECT content{0, 0, 0, 0};
    for (const auto& [control, item] : m_items) {
        if (control->frame())
            continue;
        const Twips& g = control->geometry();
        content.right = std::max<LONG>(content.right, px(g.left + g.width + kMarginTwips));
        content.bottom = std::max<LONG>(content.bottom, px(g.top + g.height + kMarginTwips));
    }
    AdjustWindowRectExForDpi(&content, kWindowStyle, FALSE, kWindowExStyle, m_dpi);
    const int width = std::max<int>(px(m_form.geometry().width), content.right - content.left);
    const int height = std::max<int>(px(m_form.geometry().height), content.bottom - content.top);
    SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::placeWindow()
{
    const int left = TwipsToPixels(m_form.geometry().left, m_dpi);
    const int top = TwipsToPixels(m_form.geometry().top, m_dpi);
    SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer;
    GetWindowRect(m_window, &outer);
    m_placedAt = PlaceOnWorkArea(outer);
    if (m_placedAt.x != outer.left || m_placedAt.y != outer.top) {
        // Brought onto a work area: that is a move, so it is stored.
        SetWindowPos(m_window, nullptr, m_placedAt.x, m_placedAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_form.moveWindow(PixelsToTwips(m_placedAt.x, m_dpi), PixelsToTwips(m_placedAt.y, m_dpi));
    }
}

void FormWindow::show(int showCommand)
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
    std::wstring text = textFits(item) ? std::wstring() : Widen(modelText(*item.control));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(item.handle);
    tool.uId = reinterpret_cast<UINT_PTR>(item.handle);
    tool.lpszText = text.data();
    SendMessageW(m_toolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void FormWindow::controlChanged(const Control& control)
{
    Item* found = m_items.count(&control) ? &m_items.at(&control) : nullptr;
    if (!found)
        return;
    Item& item = *found;
    switch (control.kind()) {
    case ControlKind::Frame: {
        const auto& frame = static_cast<const Frame&>(control);
        SetWindowPos(item.handle, nullptr, TwipsToPixels(frame.geometry().left, m_dpi),
                     TwipsToPixels(frame.geometry().top, m_dpi), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(item.handle, frame.isVisible() ? SW_SHOWNA : SW_HIDE);
        break;
    }
    case ControlKind::Button:
        SendMessageW(item.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control.font())), TRUE);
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
}

void FormWindow::focusChanged(const Control* focused)
{
    const Item* item = focused ? itemFor(*focused) : nullptr;
    if (!item || !m_shown || GetFocus() == item->handle)
        return;
    m_settingFocus = true;
    SetFocus(item->handle);
    m_settingFocus = false;
    // Focus that arrives by Tab or by the program selects the entry, so typing replaces it.
    if (focused->kind() == ControlKind::EntryField)
        SendMessageW(item->handle, EM_SETSEL, 0, -1);
}

void FormWindow::resultSelected(HWND field)
{
    clearResultSelections(field);
    m_pendingResult = field;
}

void FormWindow::clearResultSelections(HWND except)
{
    for (const auto& [control, item] : m_items)
        if (isSelectable(item) && item.handle != except)
            ClearResultSelection(item.handle);
    if (m_pendingResult != except)
        m_pendingResult = nullptr;
}

void FormWindow::showKeyboardFocus()
{
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void FormWindow::handleCommand(HWND from, WORD code)
{
    Item* item = itemFor(from);
    if (!item || m_form.ended())
        return;
    Control& control = *item->control;
    switch (control.kind()) {
    case ControlKind::EntryField:
        // Keystrokes, paste, cut and undo all end here; the model's own writes do not.
        if (code == EN_CHANGE && !m_writing)
            m_form.type(static_cast<EntryField&>(control), Narrow(WindowText(from)));
        break;
    case ControlKind::DnChooser:
        if (code == CBN_SELCHANGE) {
            auto& chooser = static_cast<DnChooser&>(control);
            m_form.choose(chooser, static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0)));
            controlChanged(chooser); // shows the model's choice should it have refused this one
        }
        break;
    case ControlKind::Button:
        if (code == BN_CLICKED)
            m_form.click(static_cast<Button&>(control));
        break;
    default:
        break;
    }
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // What the controls in a frame tell their parent belongs to the window.
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
        // Also for the group box, which asks for its parent's background to draw on.
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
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
        if (const Control* focused = m_form.focused()) {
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
        m_form.moveWindow(PixelsToTwips(outer.left, m_dpi), PixelsToTwips(outer.top, m_dpi));
        break;
    }
    case WM_DPICHANGED: {
        // Moved onto a monitor of another DPI: fonts and twips follow it.
        m_dpi = HIWORD(wParam);
        for (auto& [key, font] : m_fonts)
            DeleteObject(font);
        m_fonts.clear();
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
            m_form.close();
        return 0;
    case WM_CLOSE:
        m_form.close(); // stores the position and ends the program; closing is never refused
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data)
{
    auto* self = reinterpret_cast<FormWindow*>(data);
    Item* item = self->itemFor(window);
    if (message == WM_NCDESTROY || !item) {
        RemoveWindowSubclass(window, &FormWindow::controlProc, kControlSubclass);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    bool handled = false;
    const LRESULT result = self->handleControlKey(*item, message, wParam, lParam, handled);
    return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}

LRESULT FormWindow::handleControlKey(Item& item, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Control& control = *item.control;
    handled = true;
    switch (message) {
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(item.handle, message, wParam, lParam);
        // A focus move made by the system (mouse, activation) reaches the model;
        // should the model keep the focus elsewhere, the controls follow it.
        if (!m_settingFocus) {
            m_form.focus(control);
            if (m_form.focused() && m_form.focused() != &control) {
                m_settingFocus = true;
                SetFocus(handleFor(*m_form.focused()));
                m_settingFocus = false;
            }
        }
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            // The tab order is the model's.
            showKeyboardFocus();
            if (GetKeyState(VK_SHIFT) < 0)
                m_form.pressShiftTab();
            else
                m_form.pressTab();
            return 0;
        }
        if (wParam == VK_RETURN && control.kind() == ControlKind::Button) {
            // Enter presses a focused button, as Space does.
            m_form.click(static_cast<Button&>(control));
            return 0;
        }
        if (control.kind() == ControlKind::EntryField && wParam != VK_SHIFT && wParam != VK_CONTROL &&
            wParam != VK_MENU && !(wParam == 'C' && GetKeyState(VK_CONTROL) < 0))
            clearResultSelections(); // the entry's own selection is now the person's last one
        break;
    case WM_CHAR:
        if (wParam == L'\t' || wParam == L'\r' || wParam == L'\n')
            return 0; // handled on key down; the controls would only beep
        if (wParam == 0x03 && m_pendingResult && HasSelection(m_pendingResult)) {
            // Ctrl+C copies the result the person selected last; the focus stays.
            SendMessageW(m_pendingResult, WM_COPY, 0, 0);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        if (control.kind() == ControlKind::EntryField)
            clearResultSelections();
        break;
    default:
        break;
    }
    handled = false;
    return 0;
}
