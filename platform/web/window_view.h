#pragma once

#include "window/control.h"

#include <functional>

class Window;

// The C++ side of the view of a window in the page: the window's controls
// numbered by their place in its list, for the page's calls, and every change,
// focus move, copy and closing told to the page's view (window_view.js) as it
// happens.
class WindowView : private WindowObserver {
public:
    // `closed` runs when the window closes, before the page hears of it: its
    // owner then shows another window or ends the program.
    explicit WindowView(Window& window, std::function<void()> closed = {});
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    Window& window() const { return m_window; }
    // The index of a control in window().controls(), or -1.
    int indexOf(const Control* control) const;
    // The control at `index`, or null outside the list.
    Control* control(int index) const;

private:
    void controlChanged(const Control& control) override;
    void focusChanged(const Control* focused) override;
    void copyRequested(const std::string& text) override;
    void windowClosed(const Window& window) override;

    Window& m_window;
    std::function<void()> m_closed;
};
