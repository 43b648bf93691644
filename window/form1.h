#pragma once

#include "core/register.h"
#include "window/controls.h"

#include <cstdint>
#include <string>
#include <vector>

class SettingsStore;
class ProgramEnd;

// The recalculation each mode button runs once its mode shows; the modes layer
// provides it.
class ModeProcedures {
public:
    virtual ~ModeProcedures() = default;
    virtual void Recalc_DN() = 0;
    virtual void Recalc_Velocity() = 0;
    virtual void Recalc_Flow() = 0;
};

// How deeply recalculations have nested, for the tests and the oracle that
// watch the chains of Change end.
struct RecalcStats {
    int runs = 0;
    int depth = 0;
    int deepest = 0;
};

// The calculator's only window, as a model without a toolkit: its controls by
// their design names, the focus, the shared registers and focus flags, start-up,
// shutdown and the mode buttons. Tests drive it through the user actions below;
// the toolkit binding mirrors it through a FormObserver and feeds the same calls.
class Form1 {
public:
    static constexpr const char* kApplication = "Orvandel";

    // `decimalSeparator` is the separator results are written with.
    Form1(SettingsStore& settings, ProgramEnd& programEnd, char decimalSeparator);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Load, then the focus goes to the first control in the tab order.
    void start();
    // True once the program has been ended; after that no action is handled.
    bool ended() const { return m_ended; }

    // User actions. Each first moves the focus where the user's action puts it.
    void type(EntryField& field, std::string text); // the text after one keystroke, paste, cut or undo
    void choose(DnChooser& chooser, int index);
    void click(Button& button);
    void focus(Control& control); // a click into a control
    void pressTab();
    void pressShiftTab();
    void close(); // the close box
    void moveWindow(int left, int top); // the user moved the window (twips)

    // Operations the handlers use.
    void SetFocus(Control& control);
    const Control* focused() const { return m_focus; }
    // Whether the control can take the focus now: a focusable kind, not in a hidden frame.
    bool canTakeFocus(const Control& control) const;
    char decimalSeparator() const { return m_separator; }
    void setProcedures(ModeProcedures* procedures) { m_procedures = procedures; }
    void setObserver(FormObserver* observer) { m_view.observer = observer; }

    // The window's own properties.
    const std::string& caption() const { return m_caption; }
    const Font& font() const { return m_font; }
    const Twips& geometry() const { return m_geometry; }

    const std::vector<Control*>& controls() const { return m_controls; }
    const std::vector<Frame*>& frames() const { return m_frames; }
    const std::vector<Control*>& tabOrder() const { return m_tabOrder; }
    Control* find(const std::string& name) const;

    RecalcStats& recalcStats() { return m_recalcStats; }

private:
    ViewLink m_view; // first: every control refers to it

public:
    Frame Frame10;
    Button Command_DN;
    Button Command_Velocity;
    Button Command_Flow;
    Button Exit;

    Frame CalcDN;
    Label Label26;
    ResultField ComboDN_DN;
    Label Label23;
    Label Label19;
    Label Label18;
    Label Label20;

    Frame VariabelsDN;
    Label Label27;
    EntryField ComboVelocity_DN;
    Label Label24;
    Label Label25;
    EntryField ComboLPM_DN;
    Label Label22;
    EntryField ComboMPH_DN;
    Label Label21;

    Frame CalcVelocity;
    Label Label11;
    ResultField ComboVelocity_Velocity;
    Label Label14;

    Frame VariabelsVelocity;
    Label Label12;
    DnChooser ComboDN_Velocity;
    Label Label15;
    Label Label13;
    EntryField ComboLPM_Velocity;
    Label Label16;
    EntryField ComboMPH_Velocity;
    Label Label17;

    Frame CalcFlow;
    Label Label8;
    ResultField ComboLPM_Flow;
    Label Label6;
    ResultField ComboMPH_Flow;
    Label Label7;

    Frame VariabelsFlow;
    Label Label9;
    DnChooser ComboDN_Flow;
    Label Label5;
    Label Label10;
    EntryField ComboVelocity_Flow;
    Label Label4;

    Label Label1;
    Label Label3;

    // Shared registers (single precision) and focus flags, for the whole run.
    Register RegVelocity = 0.0f;
    Register RegDN = 0.0f;
    Register RegLPM = 0.0f;
    Register RegMPH = 0.0f;
    std::int16_t FocusLPM_DN = 0;
    std::int16_t FocusMPH_DN = 0;
    std::int16_t FocusLPM_Velocity = 0;
    std::int16_t FocusMPH_Velocity = 0;

private:
    void Form_Load();
    void shutdown();
    void Command_DN_Click();
    void Command_Velocity_Click();
    void Command_Flow_Click();
    void showMode(Button& button, Frame& calc, Frame& variabels);
    void moveFocus(Control* target);
    Control* nextInTabOrder(int step) const;

    SettingsStore& m_settings;
    ProgramEnd& m_programEnd;
    ModeProcedures* m_procedures = nullptr;
    char m_separator;
    bool m_ended = false;

    std::string m_caption = "Orvandel";
    Font m_font;
    Twips m_geometry;
    Control* m_focus = nullptr;
    std::vector<Control*> m_controls;
    std::vector<Frame*> m_frames;
    std::vector<Control*> m_tabOrder;
    RecalcStats m_recalcStats;
};

// Counts one recalculation for as long as it runs.
class RecalcScope {
public:
    explicit RecalcScope(Form1& form);
    ~RecalcScope();
    RecalcScope(const RecalcScope&) = delete;
    RecalcScope& operator=(const RecalcScope&) = delete;

private:
    RecalcStats& m_stats;
};
