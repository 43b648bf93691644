#pragma once

#include "platform/web/exports.h"
#include "platform/web/program_end.h"
#include "platform/web/settings_store.h"
#include "platform/web/window_view.h"
#include "program/program.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The program's windows in the page: one shows at a time, the last opened
// that is still open; a window closes back to the one it was opened from,
// and the window the run started with ends the program as it closes.
// Settings live only as long as the run.
class ProgramHost : public PageRun, private ProgramObserver {
public:
    // Starts the window named `window`, or the main window for a name the
    // program's table does not have ("" among them).
    ProgramHost(char decimalSeparator, const std::string& window);
    ~ProgramHost() override;

    WindowView& view() override;
    // Opens `name` from the window it is opened from, when that one is open.
    bool open(const std::string& name) override;

private:
    void windowOpened(Window& window) override;
    void windowRaised(Window&) override {} // the page already shows the newest
    // A window closed earlier is taken down here, once its close has returned.
    void takeDownClosed();

    PageSettingsStore m_settings;
    PageProgramEnd m_programEnd;
    Program m_program;
    // A window or two: a list is all it takes, and a map's code would weigh on the page.
    std::vector<std::pair<const Window*, std::unique_ptr<WindowView>>> m_views;
};
