#include "platform/web/window_view.h"

#include "window/window.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

// The page's start-up sets Module.orvandelView to the page's view before it
// starts a run; these reach it from the model.
EM_JS(void, notifyControlChanged, (int control), { Module["orvandelView"]["controlChanged"](control); });
EM_JS(void, notifyFocusChanged, (int control), { Module["orvandelView"]["focusChanged"](control); });
EM_JS(void, notifyCopyRequested, (const char* text), { Module["orvandelView"]["copyRequested"](UTF8ToString(text)); });
EM_JS(void, notifyWindowClosed, (), { Module["orvandelView"]["windowClosed"](); });

WindowView::WindowView(Window& window, std::function<void()> closed) : m_window(window), m_closed(std::move(closed))
{
    m_window.setObserver(this);
}

WindowView::~WindowView() { m_window.setObserver(nullptr); }

int WindowView::indexOf(const Control* control) const
{
    const auto& controls = m_window.controls();
    const auto it = std::find(controls.begin(), controls.end(), control);
    return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

Control* WindowView::control(int index) const
{
    const auto& controls = m_window.controls();
    return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<std::size_t>(index)] : nullptr;
}

void WindowView::controlChanged(const Control& control) { notifyControlChanged(indexOf(&control)); }

void WindowView::focusChanged(const Control* focused) { notifyFocusChanged(indexOf(focused)); }

void WindowView::copyRequested(const std::string& text) { notifyCopyRequested(text.c_str()); }

void WindowView::windowClosed(const Window&)
{
    // Whatever the closed window still says must not reach the page, which
    // shows another window from now on, or none.
    m_window.setObserver(nullptr);
    if (m_closed)
        m_closed();
    notifyWindowClosed();
}
