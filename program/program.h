#pragma once

#include "program/program_windows.h"

#include <memory>
#include <string_view>
#include <vector>

class ProgramEnd;
class SettingsStore;
class Window;

// What a binding hears of the program's windows.
class ProgramObserver {
public:
    virtual ~ProgramObserver() = default;
    // A window was opened and started: the binding makes its view and shows it.
    virtual void windowOpened(Window& window) = 0;
    // An open window was asked for again: the binding brings it to the front.
    virtual void windowRaised(Window& window) = 0;
};

// One run of the program: the windows open in it, one of each at a time.
// The first window is the program: the main window, or a window started
// alone, whose closing ends the program. Each open window carries the
// commands that open the windows of the table from it.
class Program {
public:
    Program(SettingsStore& settings, ProgramEnd& programEnd, char decimalSeparator);
    // Closes what is still open (closeAll).
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void setObserver(ProgramObserver* observer) { m_observer = observer; }

    // Starts the program with `entry`'s window; once only.
    Window& start(const WindowEntry& entry);
    // Opens `entry`'s window from `from`, or brings the open one to the front.
    Window& open(const WindowEntry& entry, const Window& from);
    // Takes a window down once it has closed and its close has returned (its
    // view heard WindowObserver::windowClosed); the first window's closing
    // ends the program. Nothing for a window that is not open or not closed.
    void takeDown(const Window& window);
    // Closes every open window but the first, the last opened first, each
    // storing what it keeps, as the program ends. Their views hear it as of
    // any close; the windows go with the program.
    void closeAll();

    // The open window of that entry, or null.
    Window* find(const WindowEntry& entry) const;
    // What runs the open window `window`, or null.
    LiveWindow* live(const Window& window) const;
    // The last opened window that has not closed; the page shows it.
    Window* newest() const;
    // The window `window` was opened from, while it is open; null for the first.
    Window* openedFrom(const Window& window) const;
    // Whether `window` is the one the program started with.
    bool isFirst(const Window& window) const { return !m_open.empty() && &m_open.front().live->window() == &window; }

private:
    struct Open {
        const WindowEntry* entry;
        std::unique_ptr<LiveWindow> live;
        Window* from;
    };

    // `from` is where it came from while that is open in the program; it
    // carries over from `carriedFrom`.
    Window& add(const WindowEntry& entry, const Window* carriedFrom, Window* from);
    void addCommands(Window& window, const WindowEntry& entry);
    std::vector<Open>::const_iterator at(const Window& window) const;
    const Open* openOf(const Window& window) const;

    WindowContext m_context;
    ProgramObserver* m_observer = nullptr;
    std::vector<Open> m_open; // in the order opened; the first is the program's
};
