#pragma once

#include "action_history.h"
#include "choice_source.h"
#include "session_oracle.h"
#include "window/memory_settings_store.h"

#include <optional>
#include <string>

class Form1;

// Runs sessions of the window one after another on one settings store, as a
// user would on successive days, and has every action checked by the oracle.
class SessionRunner {
public:
    explicit SessionRunner(ChoiceSource& choices) : m_choices(choices) {}

    // Starts a window, runs up to `actions` user actions on it and ends it one
    // of three ways (Exit, the close box, or not at all). False when the window
    // went wrong; failure() then says how, with the last actions taken.
    bool runSession(int actions);

    long actionsRun() const { return m_actionsRun; }
    const std::string& failure() const { return m_failure; }

private:
    bool step(Form1& form, SessionOracle& oracle, const Action& action);
    Action nextAction(Form1& form);
    std::string typedText(const std::string& current);
    std::string pastedText(const Form1& form);

    ChoiceSource& m_choices;
    MemorySettingsStore m_store;
    std::optional<std::pair<int, int>> m_storedPosition; // left, top
    ActionHistory m_history;
    long m_actionsRun = 0;
    int m_sessions = 0;
    std::string m_failure;
};
