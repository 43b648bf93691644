#pragma once

#include "platform/win32/accessibility.h"
#include "platform/win32/font_cache.h"
#include "platform/win32/result_field.h"
#include "platform/win32/tool_tips.h"
#include "window/control.h"

#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class Window;

// The real window of any window model: a Win32 control for each of its
// controls, chosen by what the control is (its kind and role), and kept in step
// with it. The model is the only source of truth: user actions go in as model
// calls, and the controls only ever show what the model holds.
class WindowView : private WindowObserver, private ResultFieldHost, private AccessibleSource {
public:
    WindowView(Window& window, HINSTANCE instance);
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Places the window (stored position, kept on a work area) and shows it
    // with the focus where the model has it.
    void show(int showCommand = SW_SHOWNORMAL);
    // Shows the window the first time; after that restores and activates it.
    void bringToFront();

    // Runs once the model has closed a window that is not the program (the
    // view has hidden), after the close has returned: the handler may take
    // the view down.
    void setClosedHandler(std::function<void()> handler) { m_closedHandler = std::move(handler); }

    HWND handle() const { return m_window; }
    // The window that shows a control (for a frame, its container), or null.
    HWND handleFor(const Control& control) const;
    // The tooltip text of a field or label: its whole text when it is shown
    // cut, else empty.
    std::wstring toolTipFor(const Control& control) const;
    UINT dpi() const { return m_fonts.dpi(); }

private:
    struct Item {
        Control* control = nullptr;
        HWND handle = nullptr;
        HWND groupBox = nullptr; // frames: the drawn box inside the container
        std::wstring announcedName;  // what screen readers were last told the control is called
        std::wstring announcedValue; // what screen readers were last told the value is
        bool announcedCurrent = false; // buttons: whether they were last told it is the current mode
        std::vector<std::string> listed; // choosers: the items the list holds
    };

    // window_view_messages.cpp: what the system tells the window and its controls.
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleControlKey(Item& item, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    void handleCommand(HWND from, WORD code);
    void showKeyboardFocus();
    bool closeByEscape(const Control& from);

    // window_view.cpp: the model's reports.
    void controlChanged(const Control& control) override;
    void focusChanged(const Control* focused) override;
    void copyRequested(const std::string& text) override;
    void windowClosed(const Window& window) override;

    // window_view_commands.cpp: the window's commands in menus and keys.
    void appendWindowCommands(HMENU menu) const override;
    bool runWindowCommand(UINT id) override;
    UINT commandForKey(WPARAM virtualKey) const; // the command's menu id, 0 for none
    bool hasCommands() const;

    // window_view_selection.cpp: one highlighted text at a time.
    void resultSelected(HWND field) override;
    void clearResultSelections(HWND except = nullptr);

    // window_view_accessibility.cpp
    bool accessibleFacts(HWND window, AccessibleFacts& facts) const override;
    // Tells screen readers of a change in what the control is called or reads as.
    void announceChange(Item& item);

    // window_view_controls.cpp: the controls, their places and their texts' fit.
    void createControl(Control& control);
    void layout();
    void fitText(const Item& item);
    Font fontOf(const Control& control) const; // a warning's words bold, as emphasis beside them
    bool textFits(const Item& item) const;
    void updateToolTip(const Item& item);
    bool isSelectable(const Item& item) const; // result fields and written numbers
    bool isNumberField(const Item& item) const; // entries and the selectable results: edit fields

    // window_view.cpp: the window's size and place.
    void fitSize();
    void placeWindow();
    int px(int twips) const; // twips to pixels at the window's DPI
    Item* itemFor(HWND handle);
    const Item* itemFor(const Control& control) const;

    Window& m_model;
    HINSTANCE m_instance;
    HWND m_window = nullptr;
    ToolTips m_toolTips;
    FontCache m_fonts;
    std::unordered_map<const Control*, Item> m_items;
    std::unordered_map<HWND, const Control*> m_controls;
    HWND m_pendingResult = nullptr; // the result whose selection Ctrl+C copies
    bool m_writing = false;         // the model's own writes must not come back as user edits
    bool m_settingFocus = false;    // the model's own SetFocus must not come back as a user move
    bool m_shown = false;
    bool m_comStarted = false;      // screen readers' calls arrive through COM on this thread
    POINT m_placedAt{};             // where the window was put or last seen, in pixels
    std::function<void()> m_closedHandler;
};
