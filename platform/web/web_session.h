#pragma once

#include "modes/modes.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"
#include "window/settings_store.h"

// One run of the calculator in the page: the model with its modes, settings
// that live only as long as the run (a page has no window position to keep),
// and the page told of every change, focus move and the end.
class WebSession : private ProgramEnd, private FormObserver {
public:
    explicit WebSession(char decimalSeparator);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    Form1& form() { return m_form; }
    // The index of a control in form().controls(), or -1.
    int indexOf(const Control* control) const;
    Control* control(int index) const;

private:
    void endProgram() override;
    void controlChanged(const Control& control) override;
    void focusChanged(const Control* focused) override;

    MemorySettingsStore m_settings;
    Form1 m_form;
    Modes m_modes;
};
