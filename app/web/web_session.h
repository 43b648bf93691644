#pragma once

#include "modes/modes.h"
#include "platform/web/exports.h"
#include "platform/web/program_end.h"
#include "platform/web/settings_store.h"
#include "platform/web/window_view.h"
#include "window/form1.h"

#include <optional>

// One run of the calculator in the page: the main window with its modes,
// settings that live only as long as the run, and the page's view of it.
class WebSession : public PageRun {
public:
    explicit WebSession(char decimalSeparator);

    WindowView& view() override { return *m_view; }

private:
    PageSettingsStore m_settings;
    PageProgramEnd m_programEnd;
    Form1 m_form;
    Modes m_modes;
    // Made once the window has loaded: the page builds itself from the loaded window.
    std::optional<WindowView> m_view;
};
