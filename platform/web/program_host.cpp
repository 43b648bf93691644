#include "platform/web/program_host.h"

#include "window/window.h"

#include <vector>

ProgramHost::ProgramHost(char decimalSeparator, const std::string& window)
    : m_program(m_settings, m_programEnd, decimalSeparator)
{
    m_program.setObserver(this);
    const WindowEntry* first = WindowEntryNamed(window);
    m_program.start(first ? *first : ProgramWindows().front());
}

ProgramHost::~ProgramHost()
{
    m_program.setObserver(nullptr);
    m_views.clear(); // before the models they show
}

void ProgramHost::windowOpened(Window& window)
{
    m_views[&window] = std::make_unique<WindowView>(window, [this, &window] {
        if (m_program.isFirst(window))
            m_program.takeDown(window); // the program ends
    });
}

void ProgramHost::takeDownClosed()
{
    std::vector<const Window*> closed;
    for (const auto& [window, view] : m_views)
        if (window->ended() && !m_program.isFirst(*window))
            closed.push_back(window);
    for (const Window* window : closed) {
        m_views.erase(window);
        m_program.takeDown(*window);
    }
}

WindowView& ProgramHost::view()
{
    takeDownClosed();
    return *m_views.at(m_program.newest());
}

bool ProgramHost::open(const std::string& name)
{
    takeDownClosed();
    const WindowEntry* entry = WindowEntryNamed(name);
    const WindowEntry* opener = entry ? WindowEntryNamed(entry->openedFrom) : nullptr;
    Window* from = opener ? m_program.find(*opener) : nullptr;
    if (!from)
        return false;
    m_program.open(*entry, *from);
    return true;
}
