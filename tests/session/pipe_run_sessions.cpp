/*
 * Runs random sessions of a Pipe Run window and checks the result after every action. runSession
 * builds a main window on a store of its own, sometimes types a flow into it, has the subclass
 * open the window on the shared m_store, and then alternates act() and check() until the action
 * count runs out or the model ends. act() and keystroke() pick each action from rolls of below(),
 * so one seed always gives the same run of choices. check() records the words, then tests the
 * model, the real view and, when an action asked for it, the clipboard. RunPipeRunSeeds repeats
 * sessions per seed until the seed's action budget is spent.
 */
#include "pipe_run_sessions.h"

#include "pipe_run_check.h"

#include "modes/modes.h"
#include "modes/pipe_run_report.h"
#include "window/form1.h"
#include "window/pipe_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// Typed one key at a time: digits, both separators, signs, exponents, a space
// and letters. No "n" or "i": an "inf" or "nan" anywhere was written by the program.
constexpr std::string_view kCharacters = "0123456789012345.,.,-+eE xyz";

// Pasted whole: good numbers in both separators, bounds, and what is wrong in
// every way the entries tell apart.
constexpr std::array<const char*, 22> kPasted = {
    "", " ", "0", "7,2", "12.5", "150", "151", "302", "0.045", "1e3", "1e-300", "1e400", "-1", "abc",
    "1,234.5", "\t42\t", "3\n4", "1000000", "0.00006", "99999999999999999999999999", "\u00b0C", "2,5 ",
};

// A model that never ends the program: the main window here is only read.
class NoEnd : public ProgramEnd {
public:
    void endProgram() override {}
};

} // namespace

// Cuts to the first 40 raw characters before escaping, so the two-character "\n" and "\t" forms
// never split. A longer text gets "..." inside the closing quote: "3\n4" is shown as '3\n4' with a
// visible backslash.
std::string Shown(const std::string& text)
{
    std::string out;
    for (char c : text.substr(0, 40))
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return "'" + out + (text.size() > 40 ? "...'" : "'");
}

bool PipeRunSessions::runSession(int actions)
{
    // below(2) is 0 or 1, so half the sessions use the comma.
    const char separator = below(2) ? ',' : '.';
    // Cleared for each session, so a failure's history and the close check cover only this
    // session.
    m_history.clear();
    m_closed = false;
    // Half the sessions open from a main window showing a flow and perhaps a diameter.
    MemorySettingsStore mainSettings;
    NoEnd noEnd;
    Form1 main(mainSettings, noEnd, separator);
    Modes modes(main);
    main.start();
    const bool fromMain = below(2) == 0;
    if (fromMain) {
        // Half of these switch to the velocity mode and pick one of 14 diameters, indexes 0 to 13.
        if (below(2)) {
            main.click(main.Command_Velocity);
            main.choose(main.ComboDN_Velocity, static_cast<int>(below(14)));
        }
        // The flow is typed into whichever flow field the current mode shows, and it may be any of
        // the awkward pasted texts.
        EntryField& flow = main.CalcVelocity.isVisible() ? main.ComboLPM_Velocity : main.ComboLPM_DN;
        main.type(flow, kPasted[below(kPasted.size())]);
    }
    // The window goes before the main window it may have been opened from.
    struct Shut {
        PipeRunSessions& sessions;
        ~Shut() { sessions.shut(); }
    } shut{*this};
    // An open that fails ends the session with its reason, without a check.
    if (std::string why = open(m_store, separator, fromMain ? &main : nullptr); !why.empty()) {
        m_failure = why;
        return false;
    }
    if (!check("opened the window" + std::string(fromMain ? " from the main window" : "") + ", session " +
               std::to_string(++m_sessions) + ", decimal separator '" + separator + "'"))
        return false;

    // Stops early once the model has ended, for example after Close was pressed.
    for (int i = 0; i < actions && !model().ended(); ++i)
        if (!check(act()))
            return false;
    // Two in three sessions still open are closed by hand; the others are left to shut().
    if (!model().ended() && below(3) != 0) {
        const bool box = below(2);
        if (box)
            clickCloseBox();
        else
            clickClose();
        if (!check(box ? "clicked the close box" : "clicked Close"))
            return false;
    }
    if (model().ended()) {
        // Closed: hidden, the holder told, the position kept; the program goes on.
        const bool down = hidden();
        // The stored Left must equal the model's left as decimal text; the empty default fails
        // when nothing was stored.
        const std::string left = m_store.read("Orvandel", "PipeRun", "Left", "");
        if (!m_closed || !down || left != std::to_string(model().geometry().left)) {
            m_failure = "the window closed, but did not hide, tell of it, or store its position";
            return false;
        }
    }
    return true;
}

bool PipeRunSessions::check(const std::string& words)
{
    // Every check counts, including the opening and closing ones, and RunPipeRunSeeds measures its
    // budget by this count.
    ++m_actionsRun;
    m_history.add(words);
    if (m_verbose)
        std::printf("%s\n", words.c_str());

    // The view is only compared once the model is sound, and the clipboard only once both are.
    std::string problem = PipeRunBroken(model(), handlers());
    if (problem.empty())
        problem = viewProblem();
    // std::exchange clears the flag as it reads it, so a copy is expected only at the check right
    // after the action that asked for it.
    if (problem.empty() && std::exchange(m_copied, false)) {
        const PipeRunEntries entries = ShownPipeRunEntries(model(), handlers());
        const std::string held = clipboardText();
        // The expected text is rebuilt from the entries shown and a fresh calculation, then put in
        // the binding's copied form.
        if (held != asCopied(PipeRunReport(entries, CalculatePipeRun(entries))))
            problem = "the clipboard holds " + Shown(held) + ", not the window's report";
    }
    if (problem.empty())
        return true;
    m_failure = m_history.failure(problem);
    return false;
}

std::string PipeRunSessions::act()
{
    // Rolls 0–49 press a key, 50–61 Tab (a third of them Shift+Tab), 62–91 use the mouse, 92–96
    // the wheel, and 97–99 move the window.
    const unsigned roll = below(100);
    if (roll < 50)
        return keystroke();
    if (roll < 62) {
        const bool back = below(3) == 0;
        pressTab(back);
        return back ? "pressed Shift+Tab" : "pressed Tab";
    }
    if (roll < 92)
        return mouse();
    if (roll < 97)
        return wheel();
    return moveWindow();
}

std::string PipeRunSessions::keystroke()
{
    const Control* focused = this->focused();
    if (!focused)
        return "found the focus on no control";
    if (focused->kind() == ControlKind::EntryField) {
        // 55 in 100 keys typed into an entry are plain characters; the rest are the binding's
        // editing keys.
        if (below(100) < 55) {
            const char c = kCharacters[below(static_cast<unsigned>(kCharacters.size()))];
            typeCharacter(c);
            return std::string("typed '") + c + "' into " + focused->name();
        }
        return editingKey(*focused);
    }
    if (focused->kind() == ControlKind::Chooser)
        return chooserKey(*focused);
    // A button: Close ends the session, so it is pressed less often.
    if (focused->role() == Role::ClosesWindow && below(4) != 0) {
        pressTab(false);
        return "pressed Tab on Close";
    }
    const bool enter = below(2);
    // A press on any button other than Close is expected to put the report on the clipboard.
    m_copied = focused->role() != Role::ClosesWindow;
    pressEnterOrSpace(enter);
    return std::string(enter ? "pressed Enter on " : "pressed Space on ") + focused->name();
}

std::string PipeRunSessions::moveWindow()
{
    const Room room = roomToMove();
    // below() takes a remainder by its argument, so the room is raised to at least 1; an empty
    // room puts the window at its corner.
    const int x = room.left + static_cast<int>(below(static_cast<unsigned>(std::max(1, room.width))));
    const int y = room.top + static_cast<int>(below(static_cast<unsigned>(std::max(1, room.height))));
    moveTo(x, y);
    return "moved the window to " + std::to_string(x) + "," + std::to_string(y) + " px";
}

const Control& PipeRunSessions::aimedControl()
{
    std::vector<const Control*> shown;
    for (const Control* control : model().controls())
        if (control->kind() != ControlKind::Frame && shows(*control))
            shown.push_back(control);
    const Control* target = nullptr;
    // Each draw that lands on a control that cannot take focus is kept only one time in three, so
    // captions and results come up less often. This needs at least one shown control.
    do
        target = shown[below(static_cast<unsigned>(shown.size()))];
    while (!target->isFocusable() && below(3) != 0);
    if (target->role() == Role::ClosesWindow && below(4) != 0)
        target = &model().CopyReport;
    return *target;
}

const Control& PipeRunSessions::wheelTarget()
{
    const Control* choosers[] = {&model().Series, &model().PipeSize, &model().Units};
    return *choosers[below(3)];
}

std::string PipeRunSessions::pasteText()
{
    const std::string text = kPasted[below(kPasted.size())];
    setClipboardText(text);
    return Shown(text);
}

std::string PipeRunSessions::pastedSometimes(bool keyPastes)
{
    if (keyPastes && below(10) < 7)
        return " with the clipboard holding " + pasteText();
    return {};
}

std::string PipeRunSessions::inOpenList(const Control& chooser, unsigned keysBelow, bool mayClick)
{
    if (!listOpen(chooser))
        return ", but no list opened";
    const unsigned roll = below(10);
    if (roll < 2) {
        pressListEscape();
        return ", then Escape in the list";
    }
    // With keysBelow 6 and mayClick, rolls 2–5 press one to three keys and Enter, and rolls 6–9
    // click. Without mayClick, every roll from 2 on uses keys.
    if (roll < keysBelow || !mayClick) {
        std::string words = ", then";
        for (unsigned n = 1 + below(3); n > 0; --n)
            words.append(" ").append(pressListKey());
        pressListEnter();
        return words + " and Enter in the list";
    }
    const std::vector<int> rows = itemsInSight(chooser);
    if (rows.empty()) {
        pressListEscape();
        return ", saw no item and pressed Escape";
    }
    const int row = rows[below(static_cast<unsigned>(rows.size()))];
    clickItem(chooser, row, rows);
    return ", then clicked item " + std::to_string(row) + " in the list";
}

std::string RunPipeRunSeeds(const PipeRunSessionsFactory& sessionsFor, const std::vector<std::uint64_t>& seeds,
                            long actionsPerSeed, long& actions)
{
    std::vector<std::uint64_t> run = seeds;
    const char* replay = std::getenv("ORVANDEL_PIPE_RUN_SEED");
    if (replay && *replay)
        run = {std::strtoull(replay, nullptr, 0)};
    for (const std::uint64_t seed : run) {
        const std::unique_ptr<PipeRunSessions> runner = sessionsFor(seed);
        // Printing every action is turned on whenever the variable is set.
        runner->setVerbose(replay != nullptr);
        for (int session = 1; runner->actionsRun() < actionsPerSeed; ++session) {
            // Lengths run from 20 to 169. For seed 1 and session 1, (7919 + 104729) % 150 = 148,
            // which gives 168 actions.
            const int length = 20 + static_cast<int>((seed * 7919 + static_cast<std::uint64_t>(session) * 104729) % 150);
            // The whole call stops at the first failing session; the actions of that seed are not
            // added.
            if (!runner->runSession(length))
                return "seed " + std::to_string(seed) + " (replay with ORVANDEL_PIPE_RUN_SEED=" + std::to_string(seed) +
                       "), session " + std::to_string(session) + ": " + runner->failure();
        }
        // The last session may run past actionsPerSeed, and its extra actions are counted too.
        actions += runner->actionsRun();
    }
    return {};
}
