/*
 * Runs random sessions of the main window against a SessionOracle and stops at the first
 * difference. runSession builds a fresh window on the shared m_store with a random separator. It
 * then drives step() with Start, actions from nextAction(), and perhaps Exit or close. After that
 * it checks that an ended program ignores input. step() applies one Action, records it, and lets
 * the oracle compare the window with its snapshot from before. The window position stored at one
 * session's end is handed to the next session's oracle as the one to expect.
 */
#include "random_session.h"

#include "session_texts.h"

#include "modes/modes.h"
#include "window/form1.h"

#include <array>
#include <vector>

namespace {

// No "n" or "i": whatever "inf" or "nan" appears was written by the program.
constexpr std::string_view kKeys = "0123456789012345678.,.,-+eEdD abxyz\t";

} // namespace

bool SessionRunner::runSession(int actions)
{
    RecordingProgramEnd programEnd;
    Form1 form(m_store, programEnd, m_choices.below(2) ? ',' : '.');
    Modes modes(form);
    SessionOracle oracle(m_store, programEnd);
    // Only a session that closed stored a position, so the oracle expects it back only after such
    // a session.
    if (m_storedPosition)
        oracle.expectPosition(m_storedPosition->first, m_storedPosition->second);

    m_history.clear();
    m_history.add(std::string("session ") + std::to_string(++m_sessions) + ", decimal separator '" +
                        form.decimalSeparator() + "'");
    if (!step(form, oracle, Action::on(Action::Start)))
        return false;
    for (int i = 0; i < actions && !m_choices.exhausted(); ++i)
        if (!step(form, oracle, nextAction(form)))
            return false;

    // Exit, the close box and leaving the window open each happen in one session of three.
    switch (m_choices.below(3)) {
    case 0:
        if (!step(form, oracle, Action::on(Action::Click, &form.Exit)))
            return false;
        break;
    case 1:
        if (!step(form, oracle, Action::on(Action::Close)))
            return false;
        break;
    default:
        return true; // the store keeps what an earlier session wrote
    }
    m_storedPosition = std::make_pair(form.geometry().left, form.geometry().top);

    // An ended program handles nothing more.
    const Snapshot ended = Snapshot::of(form);
    // A typed flow, a click and a close must all leave the snapshot unchanged. The end must have
    // been reported exactly once, by the closing step alone.
    form.type(form.ComboLPM_DN, "5");
    form.click(form.Command_Flow);
    form.close();
    if (!(Snapshot::of(form) == ended) || programEnd.ends != 1) {
        m_failure = "the window still reacted after the program had ended";
        return false;
    }
    return true;
}

bool SessionRunner::step(Form1& form, SessionOracle& oracle, const Action& action)
{
    // Taken before the action, so the oracle can judge what the action changed.
    const Snapshot before = Snapshot::of(form);
    switch (action.kind) {
    case Action::Start: form.start(); break;
    // The casts depend on nextAction giving each kind a target of the matching type.
    case Action::Type: form.type(*static_cast<EntryField*>(action.target), action.text); break;
    case Action::Choose: form.choose(*static_cast<DnChooser*>(action.target), action.index); break;
    case Action::Click: form.click(*static_cast<Button*>(action.target)); break;
    case Action::Focus: form.focus(*action.target); break;
    case Action::Tab: form.pressTab(); break;
    case Action::ShiftTab: form.pressShiftTab(); break;
    case Action::Move: form.moveWindow(action.left, action.top); break;
    case Action::Close: form.close(); break;
    }
    ++m_actionsRun;
    m_history.add(action.describe());

    const std::string problem = oracle.check(form, before, action);
    if (problem.empty())
        return true;
    m_failure = m_history.failure(problem);
    return false;
}

Action SessionRunner::nextAction(Form1& form)
{
    std::vector<EntryField*> shown;
    for (EntryField* field : {&form.ComboLPM_DN, &form.ComboMPH_DN, &form.ComboVelocity_DN, &form.ComboLPM_Velocity,
                              &form.ComboMPH_Velocity, &form.ComboVelocity_Flow})
        if (form.canTakeFocus(*field))
            shown.push_back(field);

    Action action;
    const unsigned roll = m_choices.below(100);
    // Typing takes rolls 0–47 and 97–99. Then come choosing (10), clicking (13), focus (9), Tab
    // (9), Shift+Tab (6) and moving (2).
    if (roll < 48 || roll >= 97) {
        action.kind = Action::Type;
        // dynamic_cast yields null unless the focused control is an entry field.
        auto* focused = dynamic_cast<EntryField*>(const_cast<Control*>(form.focused()));
        EntryField* field = nullptr;
        if (roll >= 97) // now and then a field the user cannot reach
            field = std::array<EntryField*, 3>{&form.ComboLPM_DN, &form.ComboLPM_Velocity,
                                               &form.ComboVelocity_Flow}[m_choices.below(3)];
        else if (focused && m_choices.below(10) < 7)
            field = focused;
        else
            field = shown[m_choices.below(static_cast<unsigned>(shown.size()))];
        action.target = field;
        // Half the time the text is one keystroke away from the field's text; otherwise it is a
        // whole pasted text.
        action.text = m_choices.below(2) ? typedText(field->text()) : pastedText(form);
    } else if (roll < 58) {
        action.kind = Action::Choose;
        action.target = m_choices.below(2) ? &form.ComboDN_Velocity : &form.ComboDN_Flow;
        // A chooser that can take focus replaces the random pick, ComboDN_Flow first. The random
        // pick stands only when neither can.
        if (form.canTakeFocus(form.ComboDN_Flow))
            action.target = &form.ComboDN_Flow;
        else if (form.canTakeFocus(form.ComboDN_Velocity))
            action.target = &form.ComboDN_Velocity;
        action.index = static_cast<int>(m_choices.below(14));
    } else if (roll < 71) {
        action.kind = Action::Click;
        action.target =
            std::array<Button*, 3>{&form.Command_DN, &form.Command_Velocity, &form.Command_Flow}[m_choices.below(3)];
    } else if (roll < 80) {
        action.kind = Action::Focus;
        const auto& controls = form.controls();
        action.target = controls[m_choices.below(static_cast<unsigned>(controls.size()))];
        if (action.target == &form.Exit)
            action.target = &form.Command_DN; // a click into Exit would not be a mere focus move
    } else if (roll < 89) {
        action.kind = Action::Tab;
    } else if (roll < 95) {
        action.kind = Action::ShiftTab;
    } else {
        action.kind = Action::Move;
        // Left falls in -2000..19999 and top in -1000..14999, so some positions are off screen.
        action.left = static_cast<int>(m_choices.below(22000)) - 2000;
        action.top = static_cast<int>(m_choices.below(16000)) - 1000;
    }
    return action;
}

// One keystroke on the field's text: a character typed or deleted, at the end
// or anywhere in it.
std::string SessionRunner::typedText(const std::string& current)
{
    std::string text = current;
    const char key = kKeys[m_choices.below(static_cast<unsigned>(kKeys.size()))];
    const unsigned op = m_choices.below(10);
    // An empty text always gets the key appended. Otherwise ops 0–4 append, 5–6 delete the last
    // character, 7–8 insert anywhere including the end, and 9 erases one character. For "12", op 7
    // at position 1 with '.', the result is "1.2".
    if (text.empty() || op < 5) {
        text += key;
    } else if (op < 7) {
        text.pop_back();
    } else if (op < 9) {
        text.insert(m_choices.below(static_cast<unsigned>(text.size()) + 1), 1, key);
    } else {
        text.erase(m_choices.below(static_cast<unsigned>(text.size())), 1);
    }
    return text;
}

std::string SessionRunner::pastedText(const Form1& form)
{
    // Rolls 0–3 give a sample paste, 4–7 a random number, 8 a long number, and 9 a text shown
    // elsewhere in the window.
    switch (m_choices.below(10)) {
    case 0: case 1: case 2: case 3:
        return SamplePaste(m_choices);
    case 8:
        return LongNumber(m_choices);
    case 9: {
        // What the user sees elsewhere in the window, copied across.
        const std::array<const std::string*, 5> shown = {&form.Label18.caption(), &form.ComboDN_DN.text(),
                                                         &form.ComboVelocity_Velocity.text(), &form.ComboLPM_Flow.text(),
                                                         &form.ComboMPH_Flow.text()};
        return *shown[m_choices.below(shown.size())];
    }
    default:
        return RandomNumber(m_choices);
    }
}
