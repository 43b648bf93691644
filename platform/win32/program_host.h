#pragma once

#include "program/program.h"

#include <windows.h>

#include <memory>
#include <unordered_map>

class Window;
class WindowView;

// Shows the program's windows with Win32: a view for each window the program
// opens (its commands in every field's menu and on Ctrl and their keys), an
// open one brought to the front when asked for again, and a closed one taken
// down once its close has returned, the window it was opened from brought
// back to the front.
class ProgramHost : private ProgramObserver {
public:
    // The first window shows as `showCommand` asks (wWinMain's).
    ProgramHost(Program& program, HINSTANCE instance, int showCommand = SW_SHOWNORMAL);
    // However the program ends, the windows still open store what they keep as they go.
    ~ProgramHost() override;
    ProgramHost(const ProgramHost&) = delete;
    ProgramHost& operator=(const ProgramHost&) = delete;

    // The view of an open window, or null.
    WindowView* viewOf(const Window& window) const;

private:
    void windowOpened(Window& window) override;
    void windowRaised(Window& window) override;
    void takeDown(Window& window);

    Program& m_program;
    HINSTANCE m_instance;
    int m_showCommand;
    std::unordered_map<const Window*, std::unique_ptr<WindowView>> m_views;
};
