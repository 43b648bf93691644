#pragma once

#include "core/register.h"
#include "window/window.h"

#include <cstdint>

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

// The calculator's main window: its controls by their design names, the
// shared registers and focus flags, start-up, shutdown and the mode buttons.
// Tests drive it through the user actions of Window; the toolkit binding
// mirrors it through a WindowObserver and feeds the same calls.
class Form1 : public Window {
public:
    static constexpr const char* kApplication = "Orvandel";

    // `decimalSeparator` is the separator results are written with.
    Form1(SettingsStore& settings, ProgramEnd& programEnd, char decimalSeparator);

    // Load, then the focus goes to the first control in the tab order.
    void start() override;
    // The close box ends the program as Exit does.
    void close() override;

    char decimalSeparator() const { return m_separator; }
    void setProcedures(ModeProcedures* procedures) { m_procedures = procedures; }

    RecalcStats& recalcStats() { return m_recalcStats; }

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

    SettingsStore& m_settings;
    ProgramEnd& m_programEnd;
    ModeProcedures* m_procedures = nullptr;
    char m_separator;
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
