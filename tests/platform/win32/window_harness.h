#pragma once

#include "modes/modes.h"
#include "platform/win32/window_view.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The real window of any window model, driven by the messages a person's
// input causes: key presses (key down, the character it types, key up) to the
// control with the keyboard focus, mouse presses and releases at a control's
// centre, and the modifier keys held through the thread's keyboard state.
class ViewDriver {
public:
    ViewDriver() = default;
    // A derived driver closes the view (close()) before its model goes.
    virtual ~ViewDriver() = default;
    ViewDriver(const ViewDriver&) = delete;
    ViewDriver& operator=(const ViewDriver&) = delete;

    std::unique_ptr<WindowView> window; // the view open() made

    // The view driven: the one open() made, or the one given to drive().
    WindowView& view() const { return *m_view; }
    HWND handle(const Control& control) const { return m_view->handleFor(control); }
    std::wstring text(const Control& control) const;
    // The control that holds the Windows keyboard focus, or null.
    const Control* focused() const;

    void type(std::wstring_view characters); // into the focused control
    void key(WORD virtualKey, bool shift = false, bool control = false, wchar_t character = 0);
    void click(const Control& control);
    void doubleClick(const Control& control);
    // Client x positions, left button held; answers what the control returned for the release.
    LRESULT drag(const Control& control, int fromX, int toX);
    void pump();
    // Dispatches messages until `done` holds (true), or answers false when it
    // has not held within seconds: for input that arrives through the
    // system's queue.
    bool pumpUntil(const std::function<bool()>& done);
    // Opens the control's context menu as a right-click on it does, and
    // answers its items as the menu shows them ("" for a separator, a
    // greyed item in brackets: "[Cu&t]"); then chooses the item with the
    // access key `choose`, or with 0 closes the menu choosing nothing.
    std::vector<std::wstring> contextMenu(const Control& control, wchar_t choose = 0);
    // The same, the access key chosen once the items are seen.
    using MenuChoice = std::function<wchar_t(const std::vector<std::wstring>& items)>;
    std::vector<std::wstring> contextMenu(const Control& control, const MenuChoice& choose);

    static std::wstring clipboardText();
    static void setClipboardText(const std::wstring& text);

protected:
    // Starts `model`, then builds its view and shows it in the foreground.
    void open(Window& model);
    // Drives a view shown elsewhere (a started model's), brought to the foreground.
    void drive(Window& model, WindowView& view);
    void close();

private:
    void setModifiers(bool shift, bool control);

    const Window* m_model = nullptr;
    WindowView* m_view = nullptr;
};

// One run of the main window, as the program starts it.
class WindowHarness : public ViewDriver {
public:
    // Settings from `store` when given, else from an empty store in memory.
    explicit WindowHarness(char separator = '.', SettingsStore* store = nullptr);
    ~WindowHarness() override;

    MemorySettingsStore memory;
    RecordingProgramEnd programEnd;
    Form1 form;
    Modes modes;
};

// What the control's accessible object answers about itself (in-process: for
// speed; msaa_probe reads the same from another process).
struct AccessibleReading {
    long role = 0;
    std::wstring name;
    std::wstring value;
    long state = 0;
};
AccessibleReading readAccessible(HWND window);
// The same from an accessible object already at hand.
AccessibleReading readAccessible(IAccessible* object);

// The font a control is drawn in.
LOGFONTW fontOf(HWND window);

// Narrow/wide for test expectations written in UTF-8.
std::wstring W(const std::string& text);
