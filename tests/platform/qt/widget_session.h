#pragma once

#include "action_history.h"
#include "choice_source.h"
#include "session_oracle.h"
#include "window/memory_settings_store.h"

#include <QPoint>

#include <memory>
#include <optional>
#include <string>

class Control;
class QWidget;

// Runs sessions of the real Qt window one after another on one settings store,
// as a person would on successive days. Every action is a real key, mouse or
// wheel event delivered through the window, the way the windowing system hands
// them over; after each, the whole window is compared with the model, the
// model's events with the rules of their order, and the model with the oracle.
class WidgetSessionRunner {
public:
    explicit WidgetSessionRunner(ChoiceSource& choices);
    // Every action is printed in words as it is taken (for a replay).
    void setVerbose(bool verbose) { m_verbose = verbose; }
    ~WidgetSessionRunner();

    // Starts a window, runs up to `actions` actions on it and ends it with Exit,
    // the close box, or not at all. False when something went wrong; failure()
    // then says what, with the last actions in words.
    bool runSession(int actions);

    long actionsRun() const { return m_actionsRun; }
    const std::string& failure() const { return m_failure; }

    struct Live; // one running window
    // One action as it was carried out: what a person did, and what it amounts
    // to for the oracle.
    struct Step {
        std::string words;
        Action action;
    };

private:
    bool check(Live& live, const Snapshot& before, const Step& step);
    Step nextStep(Live& live);
    Step keystroke(Live& live);
    Step editingKey(Live& live, const Control& field);
    Step chooserKey(Live& live, Control& chooser);
    Step buttonKey(Live& live, Control& button);
    Step mouseClick(Live& live);
    Step popupChoice(Live& live, Control& chooser, const std::string& opened);
    Step contextMenu(Live& live, Control& control, QPoint at);
    Step dragAcross(Live& live, Control& control, QPoint at);
    Action actionAfter(Live& live, Control& control);
    Step wheel(Live& live);
    Step switchWindows(Live& live);
    Step moveWindow(Live& live);
    Step closeBox(Live& live);
    std::string clipboardText();
    QPoint pointIn(const QWidget* widget);

    ChoiceSource& m_choices;
    MemorySettingsStore m_store;
    std::optional<std::pair<int, int>> m_storedPosition; // left, top
    std::optional<QPoint> m_secondClickAt;              // where a double click's second click goes
    std::unique_ptr<QWidget> m_otherWindow;              // another program's window, to switch to
    ActionHistory m_history;
    bool m_verbose = false;
    long m_actionsRun = 0;
    int m_sessions = 0;
    std::string m_failure;
};
