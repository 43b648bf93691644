/*
 * Keeps one WindowView for each window the Program opens, and removes the view of a window that
 * has ended before the program takes that window down. Views are added through the windowOpened
 * callback. view() and open() first sweep out ended windows, so a window is never taken down while
 * its view is still running the close callback that reported it.
 */
#include "platform/web/program_host.h"

#include "window/window.h"

#include <algorithm>

ProgramHost::ProgramHost(char decimalSeparator, const std::string& window)
    : m_program(m_settings, m_programEnd, decimalSeparator)
{
    m_program.setObserver(this);
    const WindowEntry* first = WindowEntryNamed(window);
    // An unknown name, the empty one included, starts the first entry of the program's window
    // table.
    m_program.start(first ? *first : ProgramWindows().front());
}

ProgramHost::~ProgramHost()
{
    // Unhooked first, so that nothing the program does while it goes away calls back into this
    // host.
    m_program.setObserver(nullptr);
    m_views.clear(); // before the models they show
}

void ProgramHost::windowOpened(Window& window)
{
    // The close callback takes down only the first window at once. Any other window stays listed
    // until the next takeDownClosed, because its view is still inside windowClosed when this
    // callback runs.
    m_views.emplace_back(&window, std::make_unique<WindowView>(window, [this, &window] {
                             if (m_program.isFirst(window))
                                 m_program.takeDown(window); // the program ends
                         }));
}

void ProgramHost::takeDownClosed()
{
    for (auto it = m_views.begin(); it != m_views.end();) {
        const Window& window = *it->first;
        // Windows still open, and the first window, are skipped. The first one is taken down by
        // its own view's callback and never erased here.
        if (!window.ended() || m_program.isFirst(window)) {
            ++it;
            continue;
        }
        it = m_views.erase(it); // the view before its model
        m_program.takeDown(window);
    }
}

WindowView& ProgramHost::view()
{
    takeDownClosed();
    const Window* shown = m_program.newest();
    // Relies on the newest window having a view, which windowOpened gives every window the program
    // opens.
    return *std::find_if(m_views.begin(), m_views.end(), [&](const auto& v) { return v.first == shown; })->second;
}

bool ProgramHost::open(const std::string& name)
{
    takeDownClosed();
    const WindowEntry* entry = WindowEntryNamed(name);
    const WindowEntry* opener = entry ? WindowEntryNamed(entry->openedFrom) : nullptr;
    // A name missing from the table, an entry whose openedFrom is not in the table, or an opener
    // that is not open now each give false, and nothing opens.
    Window* from = opener ? m_program.find(*opener) : nullptr;
    if (!from)
        return false;
    m_program.open(*entry, *from);
    return true;
}
