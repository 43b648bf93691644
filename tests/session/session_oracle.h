#pragma once

#include <string>
#include <vector>

class Control;
class Form1;
class MemorySettingsStore;
class RecordingProgramEnd;

enum class Mode { DN, Velocity, Flow, None };

// One user action on the window, as the session driver performed it.
struct Action {
    enum Kind { Start, Type, Choose, Click, Focus, Tab, ShiftTab, Move, Close };
    Kind kind = Start;
    Control* target = nullptr; // Focus without a target: a click that hits no control
    std::string text; // Type: the field's text after the action
    int index = -1;   // Choose: the chosen index
    int left = 0, top = 0;

    static Action on(Kind kind, Control* target = nullptr)
    {
        Action a;
        a.kind = kind;
        a.target = target;
        return a;
    }
    std::string describe() const;
};

// What the user can see of the window, taken before each action so that the
// oracle can tell what the action changed.
struct Snapshot {
    Mode mode = Mode::None;
    std::string focused;
    // Entry texts by field, in the order of kEntryFields.
    std::vector<std::string> entries;
    int chooserVelocity = -1;
    int chooserFlow = -1;
    int dnIndex = -1;
    std::string dnText, insideDiameter, velocity, flowLpm, flowMph;

    static Snapshot of(const Form1& form);
    bool operator==(const Snapshot&) const = default;
};

// Checks the window after each action against the pipe-flow formulas, worked
// out here on their own from what the window shows (its texts read and the
// expected ones written exactly, with none of the program's number code), and
// against the rules for focus, mode switching and the reset of non-positive
// entries. It knows the window only through its visible state and the action
// just taken.
class SessionOracle {
public:
    SessionOracle(const MemorySettingsStore& store, const RecordingProgramEnd& programEnd)
        : m_store(store), m_programEnd(programEnd)
    {
    }

    // An empty string when the window is as it should be, else what is wrong.
    std::string check(Form1& form, const Snapshot& before, const Action& action);
    // The position a new window must take from the store at start-up.
    void expectPosition(int left, int top)
    {
        m_expectedLeft = left;
        m_expectedTop = top;
        m_positionStored = true;
    }

private:
    std::string checkModeAndFocus(Form1& form, const Snapshot& before, const Action& action);
    std::string checkResults(Form1& form);
    std::string checkConversions(Form1& form, const Snapshot& before, const Action& action);
    std::string checkLeavingAField(Form1& form, const Snapshot& before, const Action& action);
    std::string checkCarryOver(Form1& form, const Snapshot& before, const Action& action);
    std::string checkShutdown(Form1& form, const Action& action);

    const MemorySettingsStore& m_store;
    const RecordingProgramEnd& m_programEnd;
    Mode m_mode = Mode::DN;
    // A mode's results stay at their design texts until its first recalculation.
    bool m_dnComputed = false;
    bool m_velocityComputed = false;
    bool m_flowComputed = false;
    // The position the window must take at start-up, when one was stored.
    bool m_positionStored = false;
    int m_expectedLeft = 0, m_expectedTop = 0;
};
