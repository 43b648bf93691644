/*
 * Drives the Pipe Run window's random sessions through its real Win32 view. Each action the base
 * class asks for becomes key messages through the driver, a click on a control, a context-menu
 * choice made by its access letter, a posted wheel message, or real pointer input to open a
 * drop-down list and pick an item in it. open builds the shown window, then its driver, then a
 * view check on both; the members that act on the window go through m_live or m_driver, so they
 * need open first and nothing after shut. After each action, viewProblem reports an open menu, a
 * clicked item the list did not take, or whatever the view check finds.
 */
#include "pipe_run_view_session.h"

#include "pipe_run_driver.h"
#include "pointer_input.h"
#include "view_check.h"

#include "platform/win32/utf.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// One key to press: the virtual key, its modifiers, the character it types, and the name that goes
// into the session's description.
struct Key {
    WORD key;
    bool shift;
    bool control;
    wchar_t character; // what the key types, 0 for none
    const char* name;
};

// Backspace and Ctrl+V each appear twice, so they hold two of the 18 slots that an index draw
// picks from.
constexpr std::array<Key, 18> kEditingKeys = {{
    {VK_BACK, false, false, L'\b', "Backspace"},
    {VK_BACK, false, false, L'\b', "Backspace"},
    {VK_DELETE, false, false, 0, "Delete"},
    {VK_HOME, false, false, 0, "Home"},
    {VK_END, false, false, 0, "End"},
    {VK_LEFT, false, false, 0, "Left"},
    {VK_RIGHT, true, false, 0, "Shift+Right"},
    {VK_HOME, true, false, 0, "Shift+Home"},
    {'A', false, true, 0x01, "Ctrl+A"},
    {'X', false, true, 0x18, "Ctrl+X"},
    {'C', false, true, 0x03, "Ctrl+C"},
    {'V', false, true, 0x16, "Ctrl+V"},
    {'V', false, true, 0x16, "Ctrl+V"},
    {'Z', false, true, 0x1a, "Ctrl+Z"},
    {VK_RETURN, false, false, L'\r', "Enter"},
    {VK_ESCAPE, false, false, 0x1b, "Escape"},
    {VK_UP, false, false, 0, "Up"},
    {VK_DOWN, false, false, 0, "Down"},
}};

// Keys that choose in a focused drop-down list, closed or open.
constexpr std::array<Key, 7> kChooserKeys = {{
    {VK_UP, false, false, 0, "Up"},
    {VK_DOWN, false, false, 0, "Down"},
    {VK_DOWN, false, false, 0, "Down"},
    {VK_HOME, false, false, 0, "Home"},
    {VK_END, false, false, 0, "End"},
    {VK_PRIOR, false, false, 0, "PageUp"},
    {VK_NEXT, false, false, 0, "PageDown"},
}};

// Passes all four of the key's fields to the driver, so the character travels with the key press.
void press(ViewDriver& d, const Key& key) { d.key(key.key, key.shift, key.control, key.character); }

bool menuOpen()
{
    // "#32768" is the system class of popup menu windows; a visible one means a context menu was
    // left open.
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu);
}

} // namespace

PipeRunViewSessions::PipeRunViewSessions(std::uint64_t seed) : PipeRunSessions(seed) {}

PipeRunViewSessions::~PipeRunViewSessions() = default;

std::string PipeRunViewSessions::open(MemorySettingsStore& store, char separator, const Form1* main)
{
    m_live = std::make_unique<ShownPipeRun>(store, separator, main);
    m_live->view().setClosedHandler([this] { windowClosed(); });
    m_live->view().bringToFront();
    m_driver = std::make_unique<PipeRunDriver>(m_live->model(), m_live->view());
    m_viewCheck = std::make_unique<ViewCheck>(*m_driver, m_live->model());
    return {};
}

void PipeRunViewSessions::shut()
{
    // The view check was built on the driver and the model, and the driver on m_live's model and
    // view. Each is therefore reset before the thing it refers to.
    m_viewCheck.reset();
    m_driver.reset();
    m_live.reset();
}

PipeRun& PipeRunViewSessions::model() { return m_live->model(); }

const PipeRunHandlers& PipeRunViewSessions::handlers() { return m_live->handlers(); }

// The holder is told once the close has returned.
bool PipeRunViewSessions::hidden()
{
    // Pumping first lets a close that is still queued reach the window before its visibility is
    // read.
    m_driver->pump();
    return !IsWindowVisible(m_driver->view().handle());
}

std::string PipeRunViewSessions::viewProblem()
{
    if (menuOpen())
        return "a menu is still open";
    // std::exchange clears m_clicked, so a click is checked once only, at the first check after
    // it. A null list means no item was clicked since the last check.
    if (const auto [list, row] = std::exchange(m_clicked, {}); list && list->listIndex() != row)
        return list->name() + " holds item " + std::to_string(list->listIndex()) + ", not the item clicked";
    return m_viewCheck->compare();
}

std::string PipeRunViewSessions::clipboardText() { return Narrow(ViewDriver::clipboardText()); }

void PipeRunViewSessions::setClipboardText(const std::string& text) { ViewDriver::setClipboardText(W(text)); }

// Turns each "\n" into "\r\n" and leaves every other character as it is; for example, "a\nb"
// becomes "a\r\nb".
std::string PipeRunViewSessions::asCopied(const std::string& report) const
{
    std::string copied;
    for (char c : report)
        copied += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return copied;
}

const Control* PipeRunViewSessions::focused() { return m_driver->focused(); }

bool PipeRunViewSessions::shows(const Control& control) { return IsWindowVisible(m_driver->handle(control)); }

void PipeRunViewSessions::pressTab(bool back) { m_driver->key(VK_TAB, back); }

void PipeRunViewSessions::pressEnterOrSpace(bool enter)
{
    if (enter)
        m_driver->key(VK_RETURN, false, false, L'\r');
    else
        m_driver->key(VK_SPACE, false, false, L' ');
}

// The char is widened as it stands and typed through the driver as a one-character string.
void PipeRunViewSessions::typeCharacter(char c) { m_driver->type(std::wstring(1, static_cast<wchar_t>(c))); }

void PipeRunViewSessions::clickClose() { m_driver->click(m_live->model().Close); }

// Sends the window the same WM_CLOSE that its close box causes, rather than clicking the model's
// Close button as clickClose does.
void PipeRunViewSessions::clickCloseBox() { SendMessageW(m_driver->view().handle(), WM_CLOSE, 0, 0); }

PipeRunSessions::Room PipeRunViewSessions::roomToMove()
{
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT outer;
    GetWindowRect(m_driver->view().handle(), &outer);
    // The room is the work area's size less the window's outer size, from the work area's corner.
    // For example, a work area 0,0 to 1920,1040 and a 600 by 400 window give {0, 0, 1320, 640}.
    return {static_cast<int>(area.left), static_cast<int>(area.top),
            static_cast<int>((area.right - area.left) - (outer.right - outer.left)),
            static_cast<int>((area.bottom - area.top) - (outer.bottom - outer.top))};
}

void PipeRunViewSessions::moveTo(int x, int y)
{
    // As the person drags it.
    SetWindowPos(m_driver->view().handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Pumping lets the window handle its move before the next check.
    m_driver->pump();
}

std::string PipeRunViewSessions::editingKey(const Control& field)
{
    // The description is built, and pastedSometimes called for a Ctrl+V, before the key is
    // pressed.
    const Key& key = kEditingKeys[below(kEditingKeys.size())];
    const std::string words = std::string("pressed ") + key.name + " in " + field.name() + pastedSometimes(key.key == 'V');
    press(*m_driver, key);
    return words;
}

std::string PipeRunViewSessions::chooserKey(const Control& chooser)
{
    // When the draw falls under 20 of 100, F4 is pressed to toggle the list, and inOpenList
    // carries the session on inside the list.
    if (below(100) < 20) {
        m_driver->key(VK_F4);
        return "pressed F4 on " + chooser.name() + inOpenList(chooser, 7, true);
    }
    const Key& key = kChooserKeys[below(kChooserKeys.size())];
    press(*m_driver, key);
    return std::string("pressed ") + key.name + " on " + chooser.name();
}

std::string PipeRunViewSessions::mouse()
{
    const Control& target = aimedControl();
    const bool field = target.kind() == ControlKind::EntryField || target.kind() == ControlKind::ResultField;
    // Only entry and result fields get a right-click, and then only when the draw falls under 15
    // of 100.
    if (field && below(100) < 15)
        return contextMenu(target);
    if (target.kind() == ControlKind::ResultField && below(2)) {
        m_driver->doubleClick(target);
        return "double-clicked " + target.name();
    }
    // Every button except one whose role is ClosesWindow is passed true.
    if (target.kind() == ControlKind::Button)
        expectReport(target.role() != Role::ClosesWindow);
    if (target.kind() != ControlKind::Chooser) {
        m_driver->click(target);
        return "clicked " + target.name();
    }
    // A list is opened with the real pointer, which the list then follows.
    HWND box = m_driver->handle(target);
    PointerClickAt(ScreenMiddle(box));
    // Real pointer input arrives only once messages are dispatched, so the driver pumps until the
    // combo box reports its list dropped.
    m_driver->pumpUntil([box] { return ListOpen(box); });
    return "clicked " + target.name() + inOpenList(target, 7, true);
}

std::string PipeRunViewSessions::contextMenu(const Control& field)
{
    std::string chosen;
    const bool paste = below(3) == 0;
    const std::string pasted = paste ? pasteText() : std::string();
    // Returning 0 chooses nothing, which here means the menu is closed. Otherwise the lowercased
    // letter after the item's '&' is returned; for example, "&Paste" gives 'p'.
    const auto items = m_driver->contextMenu(field, [&](const std::vector<std::wstring>& offered) -> wchar_t {
        std::vector<std::wstring> enabled;
        for (const std::wstring& item : offered)
            if (!item.empty() && item.front() != L'[' && item.find(L'&') + 1 < item.size())
                enabled.push_back(item);
        if (enabled.empty() || below(6) == 0)
            return 0;
        const std::wstring& item = enabled[below(static_cast<unsigned>(enabled.size()))];
        chosen = Narrow(item);
        return static_cast<wchar_t>(towlower(item[item.find(L'&') + 1]));
    });
    std::string words = "right-clicked " + field.name();
    if (items.empty())
        return words + ", but no menu opened";
    if (chosen.empty())
        return words + " and closed its menu";
    words += " and chose '" + chosen + "'";
    // The pasted text is named only when this call drew a paste; otherwise the clipboard keeps
    // what it held.
    if (chosen.find("Paste") != std::string::npos)
        words += " with the clipboard holding " + (paste ? pasted : std::string("what it held"));
    return words;
}

bool PipeRunViewSessions::listOpen(const Control& chooser) { return ListOpen(m_driver->handle(chooser)); }

std::string PipeRunViewSessions::pressListKey()
{
    const Key& key = kChooserKeys[below(kChooserKeys.size())];
    press(*m_driver, key);
    return key.name;
}

void PipeRunViewSessions::pressListEscape() { m_driver->key(VK_ESCAPE, false, false, 0x1b); }

void PipeRunViewSessions::pressListEnter() { m_driver->key(VK_RETURN, false, false, L'\r'); }

std::vector<int> PipeRunViewSessions::itemsInSight(const Control& chooser)
{
    return RowsInSight(m_driver->handle(chooser));
}

// With the real pointer: a click on the item chooses it, whatever order the
// list's notifications come in.
void PipeRunViewSessions::clickItem(const Control& chooser, int row, const std::vector<int>&)
{
    HWND box = m_driver->handle(chooser);
    PointerClickAt(ItemMiddle(box, row));
    m_driver->pumpUntil([box] { return !ListOpen(box); });
    // Recorded only after the list has closed, for viewProblem to compare with the list's index at
    // the next check.
    m_clicked = {static_cast<const ListControl*>(&chooser), row};
}

std::string PipeRunViewSessions::wheel()
{
    const Control& chooser = wheelTarget();
    HWND box = m_driver->handle(chooser);
    RECT r;
    GetWindowRect(box, &r);
    const bool up = below(2) == 0;
    // WHEEL_DELTA is one notch. The position is the combo box's screen middle, and the message is
    // posted straight to the box rather than sent as real pointer input.
    PostMessageW(box, WM_MOUSEWHEEL, MAKEWPARAM(0, up ? WHEEL_DELTA : -WHEEL_DELTA),
                 MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // A posted message is handled only when the queue is pumped.
    m_driver->pump();
    return std::string("turned the wheel ") + (up ? "up" : "down") + " over " + chooser.name();
}
