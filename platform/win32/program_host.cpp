#include "platform/win32/program_host.h"

#include "platform/win32/window_view.h"
#include "window/window.h"

ProgramHost::ProgramHost(Program& program, HINSTANCE instance, int showCommand)
    : m_program(program), m_instance(instance), m_showCommand(showCommand)
{
    program.setObserver(this);
}

ProgramHost::~ProgramHost()
{
    m_program.closeAll();
    m_program.setObserver(nullptr);
    m_views.clear(); // before the models they show
}

WindowView* ProgramHost::viewOf(const Window& window) const
{
    const auto it = m_views.find(&window);
    return it == m_views.end() ? nullptr : it->second.get();
}

void ProgramHost::windowOpened(Window& window)
{
    auto view = std::make_unique<WindowView>(window, m_instance);
    // Runs after the close has returned (the view posts it to itself).
    view->setClosedHandler([this, &window] { takeDown(window); });
    WindowView& shown = *view;
    m_views[&window] = std::move(view);
    if (m_program.isFirst(window))
        shown.show(m_showCommand);
    else
        shown.bringToFront();
}

void ProgramHost::windowRaised(Window& window)
{
    if (WindowView* view = viewOf(window))
        view->bringToFront();
}

void ProgramHost::takeDown(Window& window)
{
    if (!window.ended() || !viewOf(window))
        return;
    if (m_program.isFirst(window)) {
        m_program.takeDown(window); // the program ends
        return;
    }
    const Window* from = m_program.openedFrom(window);
    m_views.erase(&window); // the view before its model
    m_program.takeDown(window);
    // Not whichever window the system would activate next.
    if (const WindowView* back = from ? viewOf(*from) : nullptr) {
        HWND handle = back->handle();
        if (IsWindowVisible(handle) && !IsIconic(handle))
            SetForegroundWindow(handle);
    }
}
