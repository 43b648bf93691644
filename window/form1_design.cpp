// The window as designed: every control with its caption or initial text, font
// and place in twips. Start-up (Form_Load) then sets what changes per run.
#include "window/form1.h"

#ifndef ORVANDEL_VERSION
// Used when the build defines no ORVANDEL_VERSION; Label3's caption joins it to "Orvandel " by
// literal concatenation, so any definition must be a string literal.
#define ORVANDEL_VERSION "dev"
#endif

namespace {

// Used for the window itself, for every frame except Frame10, and for the two footer labels that
// sit on no frame.
const Font kWindowFont{"Arial", 8.25};
// Used by the Frame10 selection frame alone.
const Font kSelectionFont{"MS Sans Serif", 8.25};
const Font kFieldFont{"Arial", 9.75}; // entry fields, choosers, result fields, buttons
// Same face and size as kFieldFont but kept under its own name; only CalcDN's calculated inside
// diameter row (Label19, Label18, Label20) uses it.
const Font kSmallLabelFont{"Arial", 9.75};
// Captions and unit labels of the three variable frames, and the unit labels of CalcVelocity and
// CalcFlow.
const Font kLabelFont{"Arial", 12};
// The caption of each calculation frame's main result (Label26, Label11, Label8), and the "DN"
// unit beside ComboDN_DN.
const Font kBoldLabelFont{"Arial", 12, true};

// The six mode frames are stacked by Form_Load; their design place does not matter.
constexpr Twips kCalcSize{0, 0, 4455, 1335};
// 600 twips taller than kCalcSize so it holds three entry rows: the last starts at top 1440, is
// 360 high and ends at 1800, inside 1935. Form_Load puts the calculation frames at top 120 and
// these at 1560, so a 1335-high calculation frame ends at 1455, clear of them.
constexpr Twips kVariabelsSize{0, 0, 4455, 1935};
// Flow mode's frames are 120 twips wider: Label6 on CalcFlow starts at 3600 and is 885 wide, so it
// ends at 4485, past the 4455 width of the other frames.
constexpr Twips kCalcFlowSize{0, 0, 4575, 1335};
constexpr Twips kVariabelsFlowSize{0, 0, 4575, 1935};

// Spoken names say the unit, which the screen shows after the field. Every field
// has a name of its own: one left without would be named after its frame by some
// toolkits. A mode's frames say the mode, so that entering one after a mode
// switch tells which mode is now current. The m³/h fields share the "Flow:"
// caption of the row above and so have no caption label of their own.
const std::string kVelocity = "Velocity, metres per second";
// Shared by the litres-per-minute entries of DN and Velocity mode; each has its own "Flow:" label,
// Label25 or Label13.
const std::string kLitres = "Flow, litres per minute";
// Shared by ComboMPH_DN and ComboMPH_Velocity, the only entry fields built without a caption
// label.
const std::string kCubicMetres = "Flow, cubic metres per hour";
// Shared by the three mode buttons; Exit is described the same way except that its role is
// Role::EndsProgram.
const Description kModeButton{"", nullptr, Role::ModeButton};

} // namespace

// Members are built in declaration order, so each frame exists before the controls that name it as
// parent, and m_settings, m_programEnd and m_separator are set after every control. Each place
// reads left, top, width, height in twips; the mode buttons stand 480 apart (tops 360, 840, 1320).
// Controls on no frame get nullptr. ComboDN_DN is the only result field given the DN list, so it
// can show a diameter by index.
Form1::Form1(SettingsStore& settings, ProgramEnd& programEnd, char decimalSeparator)
    : Window("Form1", "Orvandel", kWindowFont),
      Frame10(m_view, "Frame10", "Selection", {120, 120, 1335, 3375}, kSelectionFont),
      Command_DN(m_view, &Frame10, "Command_DN", "DN", {120, 360, 1095, 375}, kFieldFont, kModeButton),
      Command_Velocity(m_view, &Frame10, "Command_Velocity", "Velocity", {120, 840, 1095, 375}, kFieldFont,
                       kModeButton),
      Command_Flow(m_view, &Frame10, "Command_Flow", "Flow", {120, 1320, 1095, 375}, kFieldFont, kModeButton),
      Exit(m_view, &Frame10, "Exit", "Exit", {120, 2880, 1095, 375}, kFieldFont, {"", nullptr, Role::EndsProgram}),

      CalcDN(m_view, "CalcDN", "Calculation", kCalcSize, kWindowFont, {"Calculation, DN mode"}),
      Label26(m_view, &CalcDN, "Label26", "Nominal Diameter:", {240, 360, 2175, 255}, kBoldLabelFont),
      ComboDN_DN(m_view, &CalcDN, "ComboDN_DN", DnSeriesItems(), {2520, 360, 615, 360}, kFieldFont,
                 {"Nominal diameter, result", &Label26}),
      Label23(m_view, &CalcDN, "Label23", "DN", {3600, 360, 765, 360}, kBoldLabelFont),
      Label19(m_view, &CalcDN, "Label19", "Calculated Inside Diam.:", {240, 840, 2175, 255}, kSmallLabelFont),
      Label18(m_view, &CalcDN, "Label18", "0", {2600, 840, 615, 255}, kSmallLabelFont, Alignment::Left,
              {"Calculated inside diameter, millimetres, result", &Label19, Role::WrittenNumber}),
      Label20(m_view, &CalcDN, "Label20", "[mm]", {3600, 840, 570, 240}, kSmallLabelFont),

      VariabelsDN(m_view, "VariabelsDN", "Variabels", kVariabelsSize, kWindowFont, {"Variabels, DN mode"}),
      Label27(m_view, &VariabelsDN, "Label27", "Velocity:", {240, 360, 2175, 375}, kLabelFont),
      ComboVelocity_DN(m_view, &VariabelsDN, "ComboVelocity_DN", "2", {2520, 360, 615, 360}, kFieldFont,
                       {kVelocity, &Label27}),
      Label24(m_view, &VariabelsDN, "Label24", "[m/s]", {3600, 360, 765, 360}, kLabelFont),
      Label25(m_view, &VariabelsDN, "Label25", "Flow:", {240, 960, 2175, 255}, kLabelFont),
      ComboLPM_DN(m_view, &VariabelsDN, "ComboLPM_DN", "0", {2520, 960, 975, 360}, kFieldFont, {kLitres, &Label25}),
      Label22(m_view, &VariabelsDN, "Label22", "[lit/min]", {3600, 960, 765, 360}, kLabelFont),
      ComboMPH_DN(m_view, &VariabelsDN, "ComboMPH_DN", "0", {2520, 1440, 975, 360}, kFieldFont, {kCubicMetres}),
      Label21(m_view, &VariabelsDN, "Label21", "[m3/h]", {3600, 1440, 765, 360}, kLabelFont),

      CalcVelocity(m_view, "CalcVelocity", "Calculation", kCalcSize, kWindowFont, {"Calculation, Velocity mode"}),
      Label11(m_view, &CalcVelocity, "Label11", "Velocity:", {240, 360, 2175, 255}, kBoldLabelFont),
      ComboVelocity_Velocity(m_view, &CalcVelocity, "ComboVelocity_Velocity", {2520, 360, 615, 360}, kFieldFont,
                             {"Velocity, metres per second, result", &Label11}),
      Label14(m_view, &CalcVelocity, "Label14", "[m/s]", {3600, 360, 765, 360}, kLabelFont),

      VariabelsVelocity(m_view, "VariabelsVelocity", "Variabels", kVariabelsSize, kWindowFont,
                        {"Variabels, Velocity mode"}),
      Label12(m_view, &VariabelsVelocity, "Label12", "Nominal Diameter:", {240, 360, 2175, 255}, kLabelFont),
      ComboDN_Velocity(m_view, &VariabelsVelocity, "ComboDN_Velocity", {2520, 360, 735, 360}, kFieldFont,
                       {"Nominal Diameter", &Label12}),
      Label15(m_view, &VariabelsVelocity, "Label15", "[DN]", {3600, 360, 765, 360}, kLabelFont),
      Label13(m_view, &VariabelsVelocity, "Label13", "Flow:", {240, 960, 2175, 255}, kLabelFont),
      ComboLPM_Velocity(m_view, &VariabelsVelocity, "ComboLPM_Velocity", "0", {2520, 960, 975, 360}, kFieldFont,
                        {kLitres, &Label13}),
      Label16(m_view, &VariabelsVelocity, "Label16", "[lit/min]", {3600, 960, 765, 360}, kLabelFont),
      ComboMPH_Velocity(m_view, &VariabelsVelocity, "ComboMPH_Velocity", "0", {2520, 1440, 975, 360}, kFieldFont,
                        {kCubicMetres}),
      Label17(m_view, &VariabelsVelocity, "Label17", "[m3/h]", {3600, 1440, 765, 360}, kLabelFont),

      CalcFlow(m_view, "CalcFlow", "Calculation", kCalcFlowSize, kWindowFont, {"Calculation, Flow mode"}),
      Label8(m_view, &CalcFlow, "Label8", "Flow:", {240, 360, 855, 255}, kBoldLabelFont),
      ComboLPM_Flow(m_view, &CalcFlow, "ComboLPM_Flow", {2520, 360, 975, 360}, kFieldFont,
                    {"Flow, litres per minute, result", &Label8}),
      Label6(m_view, &CalcFlow, "Label6", "[lit/min]", {3600, 360, 885, 360}, kLabelFont),
      ComboMPH_Flow(m_view, &CalcFlow, "ComboMPH_Flow", {2520, 840, 975, 360}, kFieldFont,
                    {"Flow, cubic metres per hour, result"}),
      Label7(m_view, &CalcFlow, "Label7", "[m3/h]", {3600, 840, 765, 360}, kLabelFont),

      VariabelsFlow(m_view, "VariabelsFlow", "Variabels", kVariabelsFlowSize, kWindowFont, {"Variabels, Flow mode"}),
      Label9(m_view, &VariabelsFlow, "Label9", "Nominal Diameter:", {240, 360, 2175, 255}, kLabelFont),
      ComboDN_Flow(m_view, &VariabelsFlow, "ComboDN_Flow", {2520, 360, 735, 360}, kFieldFont,
                   {"Nominal Diameter", &Label9}),
      Label5(m_view, &VariabelsFlow, "Label5", "[DN]", {3600, 360, 765, 360}, kLabelFont),
      Label10(m_view, &VariabelsFlow, "Label10", "Velocity:", {240, 960, 2175, 255}, kLabelFont),
      ComboVelocity_Flow(m_view, &VariabelsFlow, "ComboVelocity_Flow", "2", {2520, 960, 615, 360}, kFieldFont,
                         {kVelocity, &Label10}),
      Label4(m_view, &VariabelsFlow, "Label4", "[m/s]", {3600, 960, 765, 360}, kLabelFont),

      Label1(m_view, nullptr, "Label1", "Pipe sizing", {240, 3600, 1455, 255}, kWindowFont, Alignment::Left),
      Label3(m_view, nullptr, "Label3", "Orvandel " ORVANDEL_VERSION, {3960, 3600, 1935, 255}, kWindowFont,
             Alignment::Right),

      m_settings(settings), m_programEnd(programEnd), m_separator(decimalSeparator)
{
    // The first list holds the window's top-level pieces: the seven frames and the two labels
    // placed on no frame. The second names twelve controls (entry fields, choosers and buttons) in
    // a set order that begins with ComboLPM_DN; no label, frame or result field is in it.
    setContents({&Frame10, &CalcDN, &VariabelsDN, &CalcVelocity, &VariabelsVelocity, &CalcFlow, &VariabelsFlow, &Label1,
                 &Label3},
                {&ComboLPM_DN, &ComboMPH_DN, &ComboVelocity_DN, &Command_Flow, &Command_Velocity, &Command_DN,
                 &ComboDN_Velocity, &ComboLPM_Velocity, &ComboMPH_Velocity, &ComboDN_Flow, &ComboVelocity_Flow, &Exit});

    // Each mode button runs its handler in mode_switching.cpp, which copies values over, switches
    // frames, recalculates and moves the focus.
    Command_DN.Click.bind([this] { Command_DN_Click(); });
    Command_Velocity.Click.bind([this] { Command_Velocity_Click(); });
    Command_Flow.Click.bind([this] { Command_Flow_Click(); });
    // Exit calls shutdown directly, which writes the position and ends the program; close() takes
    // that path only while the window has not ended, so using the close box after Exit writes
    // nothing again.
    Exit.Click.bind([this] { shutdown(); });
}
