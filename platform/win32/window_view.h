#pragma once

#include "platform/win32/accessible_control.h"
#include "platform/win32/result_field.h"
#include "window/control.h"

#include <windows.h>

#include <map>
#include <tuple>
#include <unordered_map>

class Form1;

// The real window: Win32 controls built from the Form1 model and kept in step
// with it. The model is the only source of truth: user actions go in as model
// calls, and the controls only ever show what the model holds.
class FormWindow : private FormObserver, private ResultFieldHost, private AccessibleSource {
public:
    FormWindow(Form1& form, HINSTANCE instance);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Places the window (stored position, kept on a work area) and shows it
    // with the focus where the model has it.
    void show(int showCommand = SW_SHOWNORMAL);

    HWND handle() const { return m_window; }
    // The window that shows a control (for a frame, its container), or null.
    HWND handleFor(const Control& control) const;
    // The tooltip text of a field or label: its whole text when it is shown
    // cut, else empty.
    std::wstring toolTipFor(const Control& control) const;
    UINT dpi() const { return m_dpi; }

private:
    struct Item {
        Control* control = nullptr;
        HWND handle = nullptr;
        HWND groupBox = nullptr; // frames: the drawn box inside the container
        std::wstring announcedValue; // what screen readers were last told the value is
        bool announcedCurrent = false; // buttons: whether they were last told it is the current mode
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleControlKey(Item& item, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    void handleCommand(HWND from, WORD code);

    void controlChanged(const Control& control) override;
    void focusChanged(const Control* focused) override;
    void resultSelected(HWND field) override;
    bool accessibleFacts(HWND window, AccessibleFacts& facts) const override;
    // Tells screen readers of a change in what the control reads as.
    void announceChange(Item& item);

    void createControl(Control& control);
    void layout();
    void fitSize();
    void placeWindow();
    void updateToolTip(const Item& item);
    void fitText(const Item& item);
    bool textFits(const Item& item) const;
    bool isSelectable(const Item& item) const; // result fields and the inside diameter
    bool isNumberField(const Item& item) const; // entries and the selectable results: edit fields
    void showKeyboardFocus();
    void clearResultSelections(HWND except = nullptr);
    HFONT fontFor(const Font& font);
    Item* itemFor(HWND handle);
    const Item* itemFor(const Control& control) const;

    Form1& m_form;
    HINSTANCE m_instance;
    HWND m_window = nullptr;
    HWND m_toolTip = nullptr;
    UINT m_dpi = 96;
    std::unordered_map<const Control*, Item> m_items;
    std::unordered_map<HWND, const Control*> m_controls;
    std::map<std::tuple<std::string, double, bool>, HFONT> m_fonts;
    HWND m_pendingResult = nullptr; // the result whose selection Ctrl+C copies
    bool m_writing = false;         // the model's own writes must not come back as user edits
    bool m_settingFocus = false;    // the model's own SetFocus must not come back as a user move
    bool m_shown = false;
    bool m_comStarted = false;      // screen readers' calls arrive through COM on this thread
    POINT m_placedAt{};             // where the window was put or last seen, in pixels
};
