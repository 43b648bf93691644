#pragma once

#include "window/memory_settings_store.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>

class Control;
class PipeRunDriver;
class ViewCheck;

// Runs sessions of the real Pipe Run window one after another on one settings
// store. Every action is the messages a person's key, click, double-click,
// right-click (and a choice in its menu), wheel turn or move of the window
// causes, bad input among what is typed and pasted; after each, every control
// is compared with the model (texts, lists, places, what a screen reader
// reads, warnings, the focus), the model with a fresh calculation from the
// entries it shows, and a copied report with what the clipboard holds.
class PipeRunViewSessions {
public:
    explicit PipeRunViewSessions(std::uint64_t seed) : m_random(seed) {}
    void setVerbose(bool verbose) { m_verbose = verbose; }

    // Opens a window (on its own, or from a main window holding a flow and a
    // nominal diameter), runs up to `actions` actions and closes it by its
    // Close button, its close box, or not at all. False when something went
    // wrong; failure() then says what, with the last actions in words.
    bool runSession(int actions);

    long actionsRun() const { return m_actionsRun; }
    const std::string& failure() const { return m_failure; }

private:
    bool check(PipeRunDriver& d, const std::string& words);
    std::string act(PipeRunDriver& d);
    std::string keystroke(PipeRunDriver& d);
    std::string entryKey(PipeRunDriver& d, const Control& field);
    std::string chooserKey(PipeRunDriver& d, const Control& chooser);
    std::string inOpenList(PipeRunDriver& d, const Control& chooser);
    std::string mouse(PipeRunDriver& d);
    std::string contextMenu(PipeRunDriver& d, const Control& field);
    std::string wheel(PipeRunDriver& d);
    std::string moveWindow(PipeRunDriver& d);
    std::string pasteText();
    unsigned below(unsigned n) { return static_cast<unsigned>(m_random() % n); }

    std::mt19937_64 m_random;
    MemorySettingsStore m_store;
    std::deque<std::string> m_history;
    bool m_verbose = false;
    bool m_copied = false; // the last action asked for the report
    long m_actionsRun = 0;
    int m_sessions = 0;
    std::string m_failure;
    ViewCheck* m_viewCheck = nullptr; // the open window's
};
