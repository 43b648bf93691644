/*
 * Keeps the open windows in the order they were opened, each with its entry, its live window and
 * the window it was opened from. The first window started stands for the whole program: taking it
 * down ends the program instead of erasing it. open reuses a still-running window of the same
 * entry, else adds one, and each added window gets commands that open the entries listed as opened
 * from it. A window is taken down only once it has ended. An observer, when set, hears of each
 * window opened or raised.
 */
#include "program/program.h"

#include "window/settings_store.h"
#include "window/window.h"

#include <algorithm>

Program::Program(SettingsStore& settings, ProgramEnd& programEnd, char decimalSeparator)
    : m_context{settings, programEnd, decimalSeparator}
{
}

Program::~Program() { closeAll(); }

Window& Program::start(const WindowEntry& entry)
{
    // A second start returns the first window rather than opening another.
    if (!m_open.empty())
        return m_open.front().live->window();
    return add(entry, nullptr, nullptr);
}

Window& Program::open(const WindowEntry& entry, const Window& from)
{
    if (Window* open = find(entry)) {
        if (m_observer)
            m_observer->windowRaised(*open);
        return *open;
    }
    // A window not held here still passes its state on, but is recorded as opened from nothing.
    const Open* opener = openOf(from);
    return add(entry, &from, opener ? &opener->live->window() : nullptr);
}

Window& Program::add(const WindowEntry& entry, const Window* carriedFrom, Window* from)
{
    m_open.push_back({&entry, entry.open(m_context, carriedFrom), from});
    Window& window = m_open.back().live->window();
    addCommands(window, entry);
    if (m_observer)
        m_observer->windowOpened(window);
    return window;
}

void Program::addCommands(Window& window, const WindowEntry& entry)
{
    for (const WindowEntry& other : ProgramWindows())
        if (other.openedFrom == entry.name && !other.commandText.empty())
            window.addCommand({std::string(other.address), std::string(other.commandText), other.accessKey, other.ctrlKey,
                               [this, &other, &window] { open(other, window); }});
}

void Program::takeDown(const Window& window)
{
    const auto it = at(window);
    if (it == m_open.end() || !window.ended())
        return;
    if (it == m_open.begin()) {
        // The window the program started with is the program.
        m_context.programEnd.endProgram();
        return;
    }
    for (Open& o : m_open) // nothing keeps pointing at it
        if (o.from == &window)
            o.from = nullptr;
    m_open.erase(it);
}

void Program::closeAll()
{
    // Counts down to 1, so the first window, the program's own, is never closed here, and the
    // newest close first.
    for (std::size_t i = m_open.size(); i > 1; --i)
        m_open[i - 1].live->window().close(); // nothing for one already closed
}

Window* Program::find(const WindowEntry& entry) const
{
    for (const Open& o : m_open)
        if (o.entry == &entry && !o.live->window().ended())
            return &o.live->window();
    return nullptr;
}

std::vector<Program::Open>::const_iterator Program::at(const Window& window) const
{
    return std::find_if(m_open.begin(), m_open.end(), [&](const Open& o) { return &o.live->window() == &window; });
}

const Program::Open* Program::openOf(const Window& window) const
{
    const auto it = at(window);
    return it == m_open.end() ? nullptr : &*it;
}

LiveWindow* Program::live(const Window& window) const
{
    const Open* o = openOf(window);
    return o ? o->live.get() : nullptr;
}

Window* Program::newest() const
{
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it)
        if (!it->live->window().ended())
            return &it->live->window();
    // With every window ended, the first one still answers.
    return m_open.empty() ? nullptr : &m_open.front().live->window();
}

Window* Program::openedFrom(const Window& window) const
{
    const Open* o = openOf(window);
    return o ? o->from : nullptr;
}
