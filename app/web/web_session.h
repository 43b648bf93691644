#pragma once

#include "modes/modes.h"
#include "modes/pipe_run_handlers.h"
#include "platform/web/exports.h"
#include "platform/web/program_end.h"
#include "platform/web/settings_store.h"
#include "platform/web/window_view.h"
#include "window/form1.h"
#include "window/pipe_run.h"

#include <optional>
#include <string>

// One run of the program in the page: the main window with its modes and the
// Pipe Run window opened from it, or the Pipe Run window alone; settings that
// live only as long as the run, and the page's view of the window showing.
class WebSession : public PageRun {
public:
    WebSession(char decimalSeparator, const std::string& window);

    WindowView& view() override;
    bool open(const std::string& name) override;

    static constexpr const char* kPipeRun = "PipeRun";

private:
    struct MainWindow {
        MainWindow(SettingsStore& settings, ProgramEnd& end, char separator)
            : form(settings, end, separator), modes(form)
        {
        }
        Form1 form;
        Modes modes;
        // Made once the window has loaded: the page builds itself from the loaded window.
        std::optional<WindowView> view;
    };
    struct PipeRunWindow {
        PipeRunWindow(SettingsStore& settings, char separator) : window(settings, separator), handlers(window) {}
        PipeRun window;
        PipeRunHandlers handlers;
        std::optional<WindowView> view;
    };

    void pipeRunClosed();

    PageSettingsStore m_settings;
    PageProgramEnd m_programEnd;
    char m_separator;
    std::optional<MainWindow> m_main; // none when the Pipe Run window is the program
    // Kept after it closes until the next one opens: its close is still
    // running when the page hears of it.
    std::optional<PipeRunWindow> m_pipeRun;
};
