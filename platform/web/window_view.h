#pragma once

#include "window/control.h"

class Window;

// The C++ side of the view of a window in the page: the window's controls
// numbered by their place in its list, for the page's calls, and every change
// and focus move told to the page's view (window_view.js) as it happens.
class WindowView : private WindowObserver {
public:
    explicit WindowView(Window& window);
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

    Window& m_window;
};
