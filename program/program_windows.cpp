/*
 * Holds the program's table of windows and finds entries in it, either by name or by the switch
 * that starts a window alone. Each entry's open function makes its live window and starts it. A
 * pipe run opened from a main window starts from that window's values; any other pipe run starts
 * from its own.
 */
#include "program/program_windows.h"

#include "modes/pipe_run_opening.h"
#include "program/live_windows.h"

#include <algorithm>
#include <array>

namespace {

std::unique_ptr<LiveWindow> openMainWindow(const WindowContext& context, const Window*)
{
    auto live = std::make_unique<LiveMainWindow>(context);
    live->form.start();
    return live;
}

// From the main window it takes the main window's flow and nominal diameter.
std::unique_ptr<LiveWindow> openPipeRun(const WindowContext& context, const Window* from)
{
    auto live = std::make_unique<LivePipeRun>(context);
    // The cast is null when `from` is null or is not a main window, and the run then starts alone.
    if (const auto* main = dynamic_cast<const Form1*>(from))
        StartFromMainWindow(live->model, live->handlers, *main);
    else
        live->model.start();
    return live;
}

// The main window must stay first, because WindowEntryToStart falls back to the front entry.
constexpr std::array<WindowEntry, 2> kWindows = {{
    {"Form1", "", "orvandel", "", "", "", 0, 0, openMainWindow},
    {"PipeRun", "--pipe-run", "orvandel-pipe-run", "pipe-run", "Form1", "Pipe Run\u2026", 'R', 'R', openPipeRun},
}};

} // namespace

std::span<const WindowEntry> ProgramWindows() { return kWindows; }

const WindowEntry* WindowEntryNamed(std::string_view name)
{
    const auto it = std::find_if(kWindows.begin(), kWindows.end(), [&](const WindowEntry& e) { return e.name == name; });
    return it == kWindows.end() ? nullptr : &*it;
}

const WindowEntry& WindowEntryToStart(std::span<const std::string_view> arguments)
{
    // The first entry in table order whose switch is among the arguments wins; skipping the main
    // window's empty switch keeps an empty argument from picking it.
    for (const WindowEntry& entry : kWindows)
        if (!entry.commandLineSwitch.empty() &&
            std::find(arguments.begin(), arguments.end(), entry.commandLineSwitch) != arguments.end())
            return entry;
    return kWindows.front(); // any other argument is ignored, as it always was
}
