/*
 * Opens a model's real Win32 view and feeds it input as posted window messages, pumping the
 * thread's queue so the view handles them before a test reads the result. open() or drive() must
 * run first: they set m_model and m_view, which handle(), focused() and all the input methods use,
 * and close() clears m_view again. Context menus are read by a thread timer that fires inside the
 * menu's own modal loop and shares what it finds with contextMenu() through the file-level g_menu.
 * The clipboard, accessibility and font helpers use no driver state.
 */
#include "window_harness.h"

#include "platform/win32/utf.h"

#include <oleacc.h>

// The members are declared in the order memory, programEnd, form, modes, so the memory store and
// programEnd already exist when form is built from them.
WindowHarness::WindowHarness(char separator, SettingsStore* store)
    : form(store ? *store : memory, programEnd, separator), modes(form)
{
    open(form);
}

// Closing here destroys the view while form, which it shows, still exists.
WindowHarness::~WindowHarness() { close(); }

void ViewDriver::open(Window& model)
{
    model.start();
    window = std::make_unique<WindowView>(model, GetModuleHandleW(nullptr));
    window->show(SW_SHOWNORMAL);
    drive(model, *window);
}

void ViewDriver::drive(Window& model, WindowView& view)
{
    m_model = &model;
    m_view = &view;
    // Raised to the foreground so the keyboard focus lands in this view; pump() lets the creation
    // and activation messages run before a test acts.
    SetForegroundWindow(view.handle());
    pump();
}

void ViewDriver::close()
{
    window.reset();
    // pump() then lets the messages from the window's destruction run.
    m_view = nullptr;
    pump();
}

namespace {

// What the menu reader does once the menu shows, from a timer that runs in the menu's own loop.
struct MenuReading {
    std::vector<std::wstring> items;
    ViewDriver::MenuChoice choose;
    bool read = false;
};
MenuReading g_menu;

void CALLBACK readMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Polled every 20 ms until a visible popup menu exists; the early returns leave the timer
    // running for the next try.
    HWND shown = FindWindowW(L"#32768", nullptr); // the class of popup menus
    if (!shown || !IsWindowVisible(shown))
        return;
    // Killed before anything else, so the reading and the choice happen only once per menu.
    KillTimer(nullptr, timer);
    auto menu = reinterpret_cast<HMENU>(SendMessageW(shown, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            // A separator is kept as an empty string, so each entry's position in `items` matches
            // its position in the menu.
            g_menu.items.emplace_back();
            continue;
        }
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        // A greyed item is wrapped in brackets, so a greyed "Cu&t" is answered as "[Cu&t]".
        g_menu.items.push_back(state & MF_GRAYED ? L"[" + std::wstring(text) + L"]" : std::wstring(text));
    }
    g_menu.read = true;
    // The chooser sees the full list; a nonzero key posted as WM_CHAR to the menu window selects
    // the item with that access key, and 0 ends the menu with nothing chosen.
    if (const wchar_t key = g_menu.choose(g_menu.items))
        PostMessageW(shown, WM_CHAR, key, 0); // the item's access key, as typed
    else
        EndMenu();
}

} // namespace

std::vector<std::wstring> ViewDriver::contextMenu(const Control& control, wchar_t choose)
{
    // Wraps the fixed key as a MenuChoice that ignores the items.
    return contextMenu(control, [choose](const std::vector<std::wstring>&) { return choose; });
}

std::vector<std::wstring> ViewDriver::contextMenu(const Control& control, const MenuChoice& choose)
{
    HWND h = handle(control);
    RECT r;
    GetWindowRect(h, &r);
    // Reset so that items from an earlier menu cannot show up in this answer.
    g_menu = {};
    g_menu.choose = choose;
    // A thread timer (null HWND) is dispatched by whichever loop is pumping this thread, which
    // includes the modal loop the menu runs.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, readMenu);
    // Returns once the menu has closed and what was chosen has run.
    SendMessageW(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // If no menu ever showed, the timer is still set and is killed here so it cannot fire during a
    // later step.
    if (!g_menu.read)
        KillTimer(nullptr, timer);
    pump();
    return g_menu.items;
}

std::wstring ViewDriver::text(const Control& control) const
{
    HWND h = handle(control);
    // The extra character makes room for the terminating null; GetWindowTextW answers the count
    // without it, so the resize trims it off. For example, "DN 32" gets a 6-character buffer and
    // is cut back to 5.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(h, text.data(), static_cast<int>(text.size()))));
    return text;
}

const Control* ViewDriver::focused() const
{
    // Searches the model's controls for the one whose window holds the thread's focus, and answers
    // null when the focus is on a window that belongs to no control.
    HWND focus = GetFocus();
    for (const Control* control : m_model->controls())
        if (handle(*control) == focus)
            return control;
    return nullptr;
}

void ViewDriver::pump()
{
    MSG message;
    // Three rounds, each draining the queue and then waiting up to 5 ms for more input, so
    // messages posted while others were being handled also run.
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message); // the harness posts the characters itself: no TranslateMessage
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

bool ViewDriver::pumpUntil(const std::function<bool()>& done)
{
    // DWORD subtraction stays correct when the tick count wraps around; the limit is 5000 ms.
    const DWORD started = GetTickCount();
    MSG message;
    while (!done()) {
        if (GetTickCount() - started > 5000)
            return false;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    pump(); // what the last message posted
    return true;
}

void ViewDriver::setModifiers(bool shift, bool control)
{
    // The whole state is copied, so other keys keep their state. Both the generic and the
    // left-hand codes are set, and 0x80 is the key-down bit.
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
}

void ViewDriver::key(WORD virtualKey, bool shift, bool control, wchar_t character)
{
    HWND target = GetFocus();
    setModifiers(shift, control);
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // lParam holds a repeat count of 1 in bits 0–15 and the scan code from bit 16.
    PostMessageW(target, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    if (character)
        PostMessageW(target, WM_CHAR, character, 1 | (scan << 16));
    pump();
    // Sent to whatever holds the focus now, since the key-down may have moved it; bit 30 marks the
    // key as previously down and bit 31 marks a release.
    PostMessageW(GetFocus(), WM_KEYUP, virtualKey, 1 | (scan << 16) | (1u << 30) | (1u << 31));
    pump();
    // Cleared so that Shift or Ctrl does not stay held into the next input.
    setModifiers(false, false);
}

void ViewDriver::type(std::wstring_view characters)
{
    for (wchar_t c : characters) {
        // VkKeyScanW answers the virtual key in its low byte and the shift state in its high byte,
        // where bit 0 means Shift. When no key types the character, it answers -1, and the
        // character is still posted with virtual key 0.
        const SHORT scan = VkKeyScanW(c);
        key(scan == -1 ? 0 : LOBYTE(scan), scan != -1 && (HIBYTE(scan) & 1), false, c);
    }
}

void ViewDriver::click(const Control& control)
{
    HWND h = handle(control);
    RECT r;
    GetClientRect(h, &r);
    // The centre of the control, in its own client coordinates.
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
    pump();
    PostMessageW(h, WM_LBUTTONUP, 0, at);
    pump();
}

void ViewDriver::doubleClick(const Control& control)
{
    HWND h = handle(control);
    RECT r;
    GetClientRect(h, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    // Down, up, double-click and up are posted in the order Windows delivers a double click, then
    // handled in a single pump.
    PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(h, WM_LBUTTONUP, 0, at);
    PostMessageW(h, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(h, WM_LBUTTONUP, 0, at);
    pump();
}

LRESULT ViewDriver::drag(const Control& control, int fromX, int toX)
{
    HWND h = handle(control);
    RECT r;
    GetClientRect(h, &r);
    PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, r.bottom / 2));
    PostMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, r.bottom / 2));
    pump();
    // The release is sent rather than posted, so the control's return value can be handed back.
    const LRESULT released = SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(toX, r.bottom / 2));
    pump();
    return released;
}

std::wstring ViewDriver::clipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"<clipboard busy>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void ViewDriver::setClipboardText(const std::wstring& text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    // The size includes the terminating null. Once SetClipboardData succeeds, the system owns the
    // memory.
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

AccessibleReading readAccessible(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return {};
    // The object is released only after the reading has been copied out.
    const AccessibleReading reading = readAccessible(object);
    object->Release();
    return reading;
}

AccessibleReading readAccessible(IAccessible* object)
{
    AccessibleReading reading;
    VARIANT self;
    VariantInit(&self);
    // CHILDID_SELF asks about the object itself rather than one of its children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT answer;
    VariantInit(&answer);
    if (SUCCEEDED(object->get_accRole(self, &answer)) && answer.vt == VT_I4)
        reading.role = answer.lVal;
    // Cleared before `answer` is reused for the state.
    VariantClear(&answer);
    if (SUCCEEDED(object->get_accState(self, &answer)) && answer.vt == VT_I4)
        reading.state = answer.lVal;
    VariantClear(&answer);
    BSTR text = nullptr;
    // A successful call may still leave the BSTR null, so both are checked; SysFreeString accepts
    // null.
    if (SUCCEEDED(object->get_accName(self, &text)) && text)
        reading.name = text;
    SysFreeString(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text)) && text)
        reading.value = text;
    SysFreeString(text);
    return reading;
}

LOGFONTW fontOf(HWND window)
{
    LOGFONTW font{};
    // WM_GETFONT answers null for a control drawn in the system font; GetObjectW then fails and
    // the font stays zeroed, with lfWeight 0.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

std::wstring W(const std::string& text) { return Widen(text); }
