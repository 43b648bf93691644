#pragma once

#include "window/memory_settings_store.h"

#include <QPoint>

#include <cstdint>
#include <deque>
#include <random>
#include <string>

class Control;
class PipeRunWindow;
class QWidget;

// Runs sessions of the real Pipe Run window one after another on one settings
// store. Every action is a real key, mouse or wheel event delivered through
// the window, bad input among what is typed and pasted; after each, every
// widget is compared with the model (texts, items, places, fonts, names told to
// assistive technology, the focus), the model with a fresh calculation from
// the entries it shows, and a copied report with what the clipboard holds.
class PipeRunWidgetSessions {
public:
    explicit PipeRunWidgetSessions(std::uint64_t seed) : m_random(seed) {}
    void setVerbose(bool verbose) { m_verbose = verbose; }

    // Opens a window (on its own, or from a main window holding a flow and a
    // nominal diameter), runs up to `actions` actions and closes it by its
    // Close button, its close box, or not at all. False when something went
    // wrong; failure() then says what, with the last actions in words.
    bool runSession(int actions);

    long actionsRun() const { return m_actionsRun; }
    const std::string& failure() const { return m_failure; }

private:
    bool check(PipeRunWindow& live, const std::string& words);
    std::string act(PipeRunWindow& live);
    std::string keystroke(PipeRunWindow& live);
    std::string entryKey(PipeRunWindow& live, const Control& field);
    std::string chooserKey(PipeRunWindow& live, const Control& chooser);
    std::string mouse(PipeRunWindow& live);
    std::string contextMenu(PipeRunWindow& live, const Control& field, QPoint at);
    std::string inPopup(PipeRunWindow& live, const Control& chooser, bool byMouse);
    std::string wheel(PipeRunWindow& live);
    std::string moveWindow(PipeRunWindow& live);
    std::string pasteText();
    QPoint pointIn(const QWidget* widget);
    unsigned below(unsigned n) { return static_cast<unsigned>(m_random() % n); }

    std::mt19937_64 m_random;
    MemorySettingsStore m_store;
    std::deque<std::string> m_history;
    bool m_verbose = false;
    bool m_copied = false; // the last action asked for the report
    long m_actionsRun = 0;
    int m_sessions = 0;
    std::string m_failure;
};
