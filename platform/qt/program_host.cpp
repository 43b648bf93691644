/*
 * Keeps one WindowView for each window the program reports opened, keyed by the window's address.
 * When a view says it closed, the window is taken down on a later turn of the event loop, and only
 * if the model says it ended.
 */
#include "platform/qt/program_host.h"

#include "platform/qt/window_view.h"
#include "window/window.h"

#include <QTimer>

ProgramHost::ProgramHost(Program& program) : m_program(program) { program.setObserver(this); }

ProgramHost::~ProgramHost()
{
    m_program.closeAll();
    m_program.setObserver(nullptr);
}

WindowView* ProgramHost::viewOf(const Window& window) const
{
    const auto it = m_views.find(&window);
    return it == m_views.end() ? nullptr : it->second.get();
}

void ProgramHost::windowOpened(Window& window)
{
    auto view = std::make_unique<WindowView>(window);
    connect(view.get(), &WindowView::closed, this, [this, &window] {
        // Taken down once the close that told us has returned.
        QTimer::singleShot(0, this, [this, &window] { takeDown(window); });
    });
    WindowView& shown = *view;
    // The map now owns the view, so the reference taken before the move is what shows it.
    m_views[&window] = std::move(view);
    shown.show();
    if (!m_program.isFirst(window))
        shown.activateWindow(); // opened by a command: it takes the keyboard
}

void ProgramHost::windowRaised(Window& window)
{
    WindowView* view = viewOf(window);
    if (!view)
        return;
    view->raise();
    view->show();
    view->activateWindow();
}

void ProgramHost::takeDown(Window& window)
{
    // A close the model did not end, or a window whose view is already gone, leaves nothing to do,
    // so a repeated queued call does no harm.
    if (!window.ended() || !viewOf(window))
        return;
    // The first window's view stays in the map; only the program is told to take that window down.
    if (!m_program.isFirst(window))
        m_views.erase(&window); // the view before its model
    m_program.takeDown(window);
}
