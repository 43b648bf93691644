#pragma once

#include <string>
#include <vector>

class Control;
class Event;
class Form1;
class Window;
class WindowView;
class QWidget;

// What a person sees of the real window, compared with the model: every
// widget's text, choice, visibility, geometry, font and alignment, and which
// widget has Qt's focus. A list of nominal diameters must hold the DN series,
// any other list the model's items. An empty string when they agree, else the
// first difference.
std::string CompareWindowWithModel(const Window& window, const WindowView& view);

// Watches the model's events as the binding raises them and checks the order
// the window's rules give: an entry field that had the focus gets LostFocus
// before another gets GotFocus, a field gets GotFocus only once the model and
// Qt both give it the focus, and a button holds the focus in both before its
// Click runs. Wraps the handlers already bound, so it is created after the
// mode handlers and before the window starts.
class EventWatch {
public:
    EventWatch(Form1& form, const WindowView* view = nullptr);

    void setView(const WindowView* view) { m_view = view; }
    // The first broken rule since the last call, and forgets it.
    std::string takeProblem();
    // The events raised since the last call, in words, and forgets them.
    std::vector<std::string> takeEvents();

private:
    void wrap(const Control& control, const char* name, Event& event);
    void raised(const Control& control, const std::string& event);
    void fail(std::string problem);
    bool qtFocusIs(const Control& control) const;

    Form1& m_form;
    const WindowView* m_view;
    const Control* m_holder = nullptr; // the entry field between its GotFocus and LostFocus
    std::string m_problem;
    std::vector<std::string> m_events;
};
