#include "pipe_run_view_session.h"

#include "pipe_run_driver.h"
#include "view_check.h"

#include "modes/modes.h"
#include "modes/pipe_run_report.h"
#include "pipe_run_check.h"
#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"
#include "window/form1.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kHistoryKept = 30;

// Typed one key at a time: digits, both separators, signs, exponents, a space
// and letters. No "n" or "i": an "inf" or "nan" anywhere was written by the program.
constexpr std::wstring_view kCharacters = L"0123456789012345.,.,-+eE xyz";

// Pasted whole: good numbers in both separators, bounds, and what is wrong in
// every way the entries tell apart.
constexpr std::array<const char*, 22> kPasted = {
    "", " ", "0", "7,2", "12.5", "150", "151", "302", "0.045", "1e3", "1e-300", "1e400", "-1", "abc",
    "1,234.5", "\t42\t", "3\n4", "1000000", "0.00006", "99999999999999999999999999", "\u00b0C", "2,5 ",
};

struct Key {
    WORD key;
    bool shift;
    bool control;
    wchar_t character; // what the key types, 0 for none
    const char* name;
};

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

void press(ViewDriver& d, const Key& key) { d.key(key.key, key.shift, key.control, key.character); }

std::string shown(const std::string& text)
{
    std::string out;
    for (char c : text.substr(0, 40))
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return "'" + out + (text.size() > 40 ? "...'" : "'");
}

bool listOpen(HWND chooser) { return SendMessageW(chooser, CB_GETDROPPEDSTATE, 0, 0) != 0; }

bool menuOpen()
{
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu);
}

// A model that never ends the program: the main window here is only read.
class NoEnd : public ProgramEnd {
public:
    void endProgram() override {}
};

} // namespace

bool PipeRunViewSessions::runSession(int actions)
{
    const char separator = below(2) ? ',' : '.';
    m_history.clear();
    // Half the sessions open from a main window showing a flow and perhaps a diameter.
    MemorySettingsStore mainSettings;
    NoEnd noEnd;
    Form1 main(mainSettings, noEnd, separator);
    Modes modes(main);
    main.start();
    const bool fromMain = below(2) == 0;
    if (fromMain) {
        if (below(2)) {
            main.click(main.Command_Velocity);
            main.choose(main.ComboDN_Velocity, static_cast<int>(below(14)));
        }
        EntryField& flow = main.CalcVelocity.isVisible() ? main.ComboLPM_Velocity : main.ComboLPM_DN;
        main.type(flow, kPasted[below(kPasted.size())]);
    }
    PipeRunWindow live(m_store, separator, GetModuleHandleW(nullptr), fromMain ? &main : nullptr);
    bool closed = false;
    live.setClosedHandler([&closed] { closed = true; });
    live.bringToFront();
    PipeRunDriver d(live);
    ViewCheck viewCheck(d, live.model());
    m_viewCheck = &viewCheck;
    if (!check(d, "opened the window" + std::string(fromMain ? " from the main window" : "") + ", session " +
                      std::to_string(++m_sessions) + ", decimal separator '" + separator + "'"))
        return false;

    for (int i = 0; i < actions && !live.model().ended(); ++i)
        if (!check(d, act(d)))
            return false;
    if (!live.model().ended() && below(3) != 0) {
        const bool box = below(2);
        if (box)
            SendMessageW(d.view().handle(), WM_CLOSE, 0, 0);
        else
            d.click(live.model().Close);
        if (!check(d, box ? "clicked the close box" : "clicked Close"))
            return false;
    }
    if (live.model().ended()) {
        // Closed: hidden, the holder told once the close returned, the position kept.
        d.pump();
        const std::string left = m_store.read("Orvandel", "PipeRun", "Left", "");
        if (!closed || IsWindowVisible(d.view().handle()) || left != std::to_string(live.model().geometry().left)) {
            m_failure = "the window closed, but did not hide, tell of it, or store its position";
            return false;
        }
    }
    return true;
}

bool PipeRunViewSessions::check(PipeRunDriver& d, const std::string& words)
{
    ++m_actionsRun;
    m_history.push_back(words);
    if (m_history.size() > kHistoryKept)
        m_history.pop_front();
    if (m_verbose)
        std::printf("%s\n", words.c_str());

    const PipeRun& model = d.model;
    std::string problem = PipeRunBroken(model, d.live.handlers());
    if (problem.empty() && menuOpen())
        problem = "a menu is still open";
    if (problem.empty())
        problem = m_viewCheck->compare();
    if (problem.empty() && std::exchange(m_copied, false)) {
        const PipeRunEntries entries = ShownPipeRunEntries(model, d.live.handlers());
        std::wstring report;
        for (wchar_t c : W(PipeRunReport(entries, CalculatePipeRun(entries))))
            report += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        if (ViewDriver::clipboardText() != report)
            problem = "the clipboard holds " + shown(Narrow(ViewDriver::clipboardText())) + ", not the window's report";
    }
    if (problem.empty())
        return true;
    m_failure = problem + "\nlast actions, oldest first:";
    for (const std::string& line : m_history)
        m_failure += "\n  " + line;
    return false;
}

std::string PipeRunViewSessions::act(PipeRunDriver& d)
{
    const unsigned roll = below(100);
    if (roll < 50)
        return keystroke(d);
    if (roll < 62) {
        const bool back = below(3) == 0;
        d.key(VK_TAB, back);
        return back ? "pressed Shift+Tab" : "pressed Tab";
    }
    if (roll < 92)
        return mouse(d);
    if (roll < 97)
        return wheel(d);
    return moveWindow(d);
}

std::string PipeRunViewSessions::keystroke(PipeRunDriver& d)
{
    const Control* focused = d.focused();
    if (!focused)
        return "found the focus on no control";
    if (focused->kind() == ControlKind::EntryField)
        return entryKey(d, *focused);
    if (focused->kind() == ControlKind::Chooser)
        return chooserKey(d, *focused);
    // A button: Close ends the session, so it is pressed less often.
    if (focused->role() == Role::ClosesWindow && below(4) != 0) {
        d.key(VK_TAB);
        return "pressed Tab on Close";
    }
    const bool enter = below(2);
    m_copied = focused->role() != Role::ClosesWindow;
    if (enter)
        d.key(VK_RETURN, false, false, L'\r');
    else
        d.key(VK_SPACE, false, false, L' ');
    return std::string(enter ? "pressed Enter on " : "pressed Space on ") + focused->name();
}

std::string PipeRunViewSessions::entryKey(PipeRunDriver& d, const Control& field)
{
    if (below(100) < 55) {
        const wchar_t c = kCharacters[below(static_cast<unsigned>(kCharacters.size()))];
        d.type(std::wstring(1, c));
        return "typed '" + Narrow(std::wstring(1, c)) + "' into " + field.name();
    }
    const Key& key = kEditingKeys[below(kEditingKeys.size())];
    std::string words = std::string("pressed ") + key.name + " in " + field.name();
    if (key.key == 'V' && below(10) < 7)
        words += " with the clipboard holding " + pasteText();
    press(d, key);
    return words;
}

std::string PipeRunViewSessions::chooserKey(PipeRunDriver& d, const Control& chooser)
{
    if (below(100) < 20) {
        d.key(VK_F4);
        return "pressed F4 on " + chooser.name() + inOpenList(d, chooser);
    }
    const Key& key = kChooserKeys[below(kChooserKeys.size())];
    press(d, key);
    return std::string("pressed ") + key.name + " on " + chooser.name();
}

std::string PipeRunViewSessions::inOpenList(PipeRunDriver& d, const Control& chooser)
{
    HWND box = d.handle(chooser);
    if (!listOpen(box))
        return ", but no list opened";
    const unsigned roll = below(10);
    if (roll < 2) {
        d.key(VK_ESCAPE, false, false, 0x1b);
        return ", then Escape in the list";
    }
    if (roll < 7) {
        std::string words = ", then";
        for (unsigned n = 1 + below(3); n > 0; --n) {
            const Key& key = kChooserKeys[below(kChooserKeys.size())];
            press(d, key);
            words += std::string(" ") + key.name;
        }
        d.key(VK_RETURN, false, false, L'\r');
        return words + " and Enter in the list";
    }
    // A click on an item wholly in sight.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(box, &info);
    RECT client;
    GetClientRect(info.hwndList, &client);
    std::vector<std::pair<int, RECT>> rows;
    const auto count = static_cast<int>(SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        RECT item;
        if (SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) !=
                LB_ERR &&
            item.top >= 0 && item.bottom <= client.bottom)
            rows.emplace_back(row, item);
    }
    if (rows.empty()) {
        d.key(VK_ESCAPE, false, false, 0x1b);
        return ", saw no item and pressed Escape";
    }
    const auto& [row, item] = rows[below(static_cast<unsigned>(rows.size()))];
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    PostMessageW(info.hwndList, WM_MOUSEMOVE, 0, at);
    PostMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
    d.pump();
    return ", then clicked item " + std::to_string(row) + " in the list";
}

std::string PipeRunViewSessions::mouse(PipeRunDriver& d)
{
    std::vector<const Control*> shownControls;
    for (const Control* control : d.model.controls())
        if (IsWindowVisible(d.handle(*control)) && control->kind() != ControlKind::Frame)
            shownControls.push_back(control);
    // Mostly what takes input; now and then a caption, a result or a warning.
    const Control* target = nullptr;
    do
        target = shownControls[below(static_cast<unsigned>(shownControls.size()))];
    while (!target->isFocusable() && below(3) != 0);
    if (target->role() == Role::ClosesWindow && below(4) != 0) // keep sessions long enough to matter
        target = &d.model.CopyReport;
    const bool field = target->kind() == ControlKind::EntryField || target->kind() == ControlKind::ResultField;
    if (field && below(100) < 15)
        return contextMenu(d, *target);
    if (target->kind() == ControlKind::ResultField && below(2)) {
        d.doubleClick(*target);
        return "double-clicked " + target->name();
    }
    if (target->kind() == ControlKind::Button)
        m_copied = target->role() != Role::ClosesWindow;
    d.click(*target);
    std::string words = "clicked " + target->name();
    if (target->kind() == ControlKind::Chooser)
        words += inOpenList(d, *target);
    return words;
}

std::string PipeRunViewSessions::contextMenu(PipeRunDriver& d, const Control& field)
{
    std::string chosen;
    const bool paste = below(3) == 0;
    const std::string pasted = paste ? pasteText() : std::string();
    const auto items = d.contextMenu(field, [&](const std::vector<std::wstring>& offered) -> wchar_t {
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
    if (chosen.find("Paste") != std::string::npos)
        words += " with the clipboard holding " + (paste ? pasted : std::string("what it held"));
    return words;
}

std::string PipeRunViewSessions::wheel(PipeRunDriver& d)
{
    const Control* choosers[] = {&d.model.Series, &d.model.PipeSize, &d.model.Units};
    const Control& chooser = *choosers[below(3)];
    HWND box = d.handle(chooser);
    RECT r;
    GetWindowRect(box, &r);
    const bool up = below(2) == 0;
    PostMessageW(box, WM_MOUSEWHEEL, MAKEWPARAM(0, up ? WHEEL_DELTA : -WHEEL_DELTA),
                 MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    d.pump();
    return std::string("turned the wheel ") + (up ? "up" : "down") + " over " + chooser.name();
}

std::string PipeRunViewSessions::moveWindow(PipeRunDriver& d)
{
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT outer;
    GetWindowRect(d.view().handle(), &outer);
    const int room = std::max(1L, (area.right - area.left) - (outer.right - outer.left));
    const int height = std::max(1L, (area.bottom - area.top) - (outer.bottom - outer.top));
    const int x = static_cast<int>(area.left) + static_cast<int>(below(static_cast<unsigned>(room)));
    const int y = static_cast<int>(area.top) + static_cast<int>(below(static_cast<unsigned>(height)));
    SetWindowPos(d.view().handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); // as the person drags it
    d.pump();
    return "moved the window to " + std::to_string(x) + "," + std::to_string(y) + " px";
}

std::string PipeRunViewSessions::pasteText()
{
    const std::string text = kPasted[below(kPasted.size())];
    ViewDriver::setClipboardText(W(text));
    return shown(text);
}
