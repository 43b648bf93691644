#pragma once

#include "action_history.h"
#include "window/memory_settings_store.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class Control;
class Form1;
class PipeRun;
class PipeRunHandlers;

// Random sessions of the real Pipe Run window one after another on one
// settings store, whichever binding shows it. This class chooses every action
// (keys, clicks, the wheel, moves of the window, what is typed and pasted, bad
// input among it) and after each checks the model against a fresh
// calculation, the real window against the model, and a copied report
// against the clipboard. A binding's subclass does each action with its real
// controls and says how its window differs from the model.
class PipeRunSessions {
public:
    explicit PipeRunSessions(std::uint64_t seed) : m_random(seed) {}
    virtual ~PipeRunSessions() = default;
    void setVerbose(bool verbose) { m_verbose = verbose; }

    // Opens a window (on its own, or from a main window holding a flow and a
    // nominal diameter), runs up to `actions` actions and closes it by its
    // Close button, its close box, or not at all. False when something went
    // wrong; failure() then says what, with the last actions in words.
    bool runSession(int actions);

    long actionsRun() const { return m_actionsRun; }
    const std::string& failure() const { return m_failure; }

protected:
    // The binding's window. open() shows one, started on its own or from
    // `main`, with its close reported to windowClosed(); "" or why it could
    // not.
    // shut() takes it down at the end of every session.
    virtual std::string open(MemorySettingsStore& store, char separator, const Form1* main) = 0;
    virtual void shut() = 0;
    virtual PipeRun& model() = 0;
    virtual const PipeRunHandlers& handlers() = 0;
    // After the model ended: whether the real window is hidden.
    virtual bool hidden() = 0;
    void windowClosed() { m_closed = true; }

    // The first way the real window differs from the model, or "".
    virtual std::string viewProblem() = 0;
    // The clipboard's text in UTF-8, and the report as the binding copies it.
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::string asCopied(const std::string& report) const { return report; }

    // The actions, each done as a person does it.
    virtual const Control* focused() = 0; // the control with the keyboard focus, or null
    virtual bool shows(const Control& control) = 0;
    virtual void pressTab(bool back) = 0;
    virtual void pressEnterOrSpace(bool enter) = 0;
    virtual void typeCharacter(char c) = 0;
    virtual void clickClose() = 0;
    virtual void clickCloseBox() = 0;
    struct Room {
        int left, top;     // where the window's outer top left may go first
        int width, height; // and how far beyond it
    };
    virtual Room roomToMove() = 0;
    virtual void moveTo(int x, int y) = 0;
    // A key of the binding's own among those an entry or a list takes; its
    // words, e.g. "pressed Ctrl+V in Flow1 with the clipboard holding '12.5'".
    virtual std::string editingKey(const Control& field) = 0;
    virtual std::string chooserKey(const Control& chooser) = 0;
    // A click somewhere in the window (aimedControl() says where mostly), a
    // turn of the wheel over a list (over wheelTarget()).
    virtual std::string mouse() = 0;
    virtual std::string wheel() = 0;
    // An open list: a key moving in it (its name), Escape, Enter, the items
    // wholly in sight, a click on one of them.
    virtual bool listOpen(const Control& chooser) = 0;
    virtual std::string pressListKey() = 0;
    virtual void pressListEscape() = 0;
    virtual void pressListEnter() = 0;
    virtual std::vector<int> itemsInSight(const Control& chooser) = 0;
    virtual void clickItem(const Control& chooser, int row, const std::vector<int>& inSight) = 0;

    // For the subclass's own choices.
    unsigned below(unsigned n) { return static_cast<unsigned>(m_random() % n); }
    // Mostly what takes input; now and then a caption, a result or a warning;
    // Close seldom, to keep sessions long enough to matter.
    const Control& aimedControl();
    const Control& wheelTarget();
    // Puts one of the awkward texts on the clipboard: it, as the words show it.
    std::string pasteText();
    // Mostly, for a key that pastes: pasteText() in the words of the key.
    std::string pastedSometimes(bool keyPastes);
    // What happens in a list just opened: Escape, a few keys and Enter, or
    // (`mayClick`) a click on an item in sight; keys up to `keysBelow` of ten.
    std::string inOpenList(const Control& chooser, unsigned keysBelow, bool mayClick);
    // A report is expected on the clipboard after the next check.
    void expectReport(bool expected) { m_copied = expected; }

private:
    bool check(const std::string& words);
    std::string act();
    std::string keystroke();
    std::string moveWindow();

    std::mt19937_64 m_random;
    MemorySettingsStore m_store;
    ActionHistory m_history;
    bool m_verbose = false;
    bool m_copied = false; // the last action asked for the report
    bool m_closed = false;
    long m_actionsRun = 0;
    int m_sessions = 0;
    std::string m_failure;
};

// A text as the failure's words show it: quoted, line feeds and tabs visible,
// a long one cut.
std::string Shown(const std::string& text);

// Runs every seed's sessions, of lengths that vary with the seed, until it has
// taken `actionsPerSeed` actions: the seeds given, or the one the variable
// ORVANDEL_PIPE_RUN_SEED names, with every action printed. Adds the actions
// taken to `actions`; "" or the failure, with its seed and session.
using PipeRunSessionsFactory = std::function<std::unique_ptr<PipeRunSessions>(std::uint64_t seed)>;
std::string RunPipeRunSeeds(const PipeRunSessionsFactory& sessionsFor, const std::vector<std::uint64_t>& seeds,
                            long actionsPerSeed, long& actions);
