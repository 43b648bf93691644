/*
 * Checks, through clicks on a started window, what each mode button carries from the mode being
 * left into the one being entered. Velocity and flow modes take DN mode's nominal size only while
 * it shows one from the list. Between velocity and flow modes the size, flow and velocity pass
 * either way. Going back to DN mode copies only once the third mode's chooser has a choice. Each
 * switch also bolds the new button and focuses that mode's first field, and clicking the current
 * mode's button only recalculates. The chooser indexes 0 to 3 hold sizes 15, 20, 25 and 32.
 */
#include "session.h"

#include <string>

namespace {

using ModeSwitching = Session;

// 100 l/min in DN mode gives 32.6 mm and DN 32. Velocity mode takes that size, at list index 3,
// along with both flow texts exactly as shown.
TEST_F(ModeSwitching, NominalDiameterFoundInDnModeArrivesInVelocityMode)
{
    form.type(form.ComboLPM_DN, "100");
    ASSERT_EQ(form.Label18.caption(), "32.6");
    ASSERT_EQ(form.ComboDN_DN.text(), "32");
    ASSERT_EQ(form.ComboMPH_DN.text(), "6.0");

    const RecalcStats& stats = freshStats();
    form.click(form.Command_Velocity);

    EXPECT_EQ(form.ComboDN_Velocity.listIndex(), 3);
    EXPECT_EQ(form.ComboDN_Velocity.text(), "32");
    EXPECT_EQ(form.ComboLPM_Velocity.text(), "100");
    EXPECT_EQ(form.ComboMPH_Velocity.text(), "6.0");
    // 32 is a little smaller than the 32.6 mm needed, so the water runs faster.
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "2.1");
    // The flags are all down during the carry-over: no conversion, no nesting.
    EXPECT_EQ(stats.deepest, 1);

    // Velocity mode's panels show and DN mode's hide. The focus lands in velocity mode's l/min
    // field, and the flags follow it.
    EXPECT_TRUE(form.CalcVelocity.isVisible());
    EXPECT_TRUE(form.VariabelsVelocity.isVisible());
    EXPECT_FALSE(form.CalcDN.isVisible());
    EXPECT_TRUE(form.Command_Velocity.fontBold());
    EXPECT_FALSE(form.Command_DN.fontBold());
    EXPECT_EQ(form.focused(), &form.ComboLPM_Velocity);
    EXPECT_EQ(form.FocusLPM_Velocity, 1);
    EXPECT_EQ(form.FocusLPM_DN, 0);
}

TEST_F(ModeSwitching, FlowModeTakesTheNominalDiameterAndVelocityFromDnMode)
{
    form.type(form.ComboLPM_DN, "100");
    form.click(form.Command_Flow);

    EXPECT_EQ(form.ComboDN_Flow.text(), "32");
    EXPECT_EQ(form.ComboVelocity_Flow.text(), "2");
    EXPECT_EQ(form.ComboLPM_Flow.text(), "96.51");
    EXPECT_EQ(form.ComboMPH_Flow.text(), "5.79");
    EXPECT_EQ(form.focused(), &form.ComboVelocity_Flow);
}

// DN 15 (index 0) at 1 m/s in flow mode is 10.6 l/min. Velocity mode takes the size and flow and
// shows the velocity back as 1.0.
TEST_F(ModeSwitching, VelocityAndFlowModeHandTheirValuesToEachOther)
{
    form.click(form.Command_Flow);
    form.choose(form.ComboDN_Flow, 0);
    form.type(form.ComboVelocity_Flow, "1");

    form.click(form.Command_Velocity);
    EXPECT_EQ(form.ComboDN_Velocity.text(), "15");
    EXPECT_EQ(form.ComboLPM_Velocity.text(), "10.6");
    EXPECT_EQ(form.ComboMPH_Velocity.text(), "0.64");
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "1.0");

    form.choose(form.ComboDN_Velocity, 2);
    form.type(form.ComboLPM_Velocity, "100");
    ASSERT_EQ(form.ComboVelocity_Velocity.text(), "3.4");

    // DN 25 at 100 l/min gives 3.395 m/s, shown as 3.4. Flow mode works from that shown text:
    // 0.000491 m² × 3.4 is 100.14 l/min, not 100.
    form.click(form.Command_Flow);
    EXPECT_EQ(form.ComboDN_Flow.text(), "25");
    EXPECT_EQ(form.ComboVelocity_Flow.text(), "3.4");
    EXPECT_EQ(form.ComboLPM_Flow.text(), "100.14");
    EXPECT_EQ(form.ComboMPH_Flow.text(), "6.01");
}

// Back to DN mode the carry-over depends on the list of the third mode, the one
// neither left nor entered.
TEST_F(ModeSwitching, BackFromVelocityModeCopiesNothingWithoutAFlowModeChoice)
{
    // DN 32 is carried and 200 l/min typed in velocity mode (4.1 m/s). Flow mode's chooser has
    // never been given a size, so DN mode keeps its 100 l/min, 2 m/s and results.
    form.type(form.ComboLPM_DN, "100");
    form.click(form.Command_Velocity);
    form.type(form.ComboLPM_Velocity, "200");
    ASSERT_EQ(form.ComboVelocity_Velocity.text(), "4.1");

    form.click(form.Command_DN);

    EXPECT_EQ(form.ComboVelocity_DN.text(), "2");
    EXPECT_EQ(form.ComboLPM_DN.text(), "100");
    EXPECT_EQ(form.ComboMPH_DN.text(), "6.0");
    EXPECT_EQ(form.Label18.caption(), "32.6");
    EXPECT_EQ(form.ComboDN_DN.text(), "32");
}

TEST_F(ModeSwitching, BackFromVelocityModeCopiesOnceFlowModeHasAChoice)
{
    form.type(form.ComboLPM_DN, "100");
    form.click(form.Command_Flow);
    form.click(form.Command_Velocity);
    ASSERT_EQ(form.ComboLPM_Velocity.text(), "96.51");
    ASSERT_EQ(form.ComboVelocity_Velocity.text(), "2.0");

    form.click(form.Command_DN);

    EXPECT_EQ(form.ComboVelocity_DN.text(), "2.0");
    EXPECT_EQ(form.ComboLPM_DN.text(), "96.51");
    EXPECT_EQ(form.ComboMPH_DN.text(), "5.79");
    EXPECT_EQ(form.Label18.caption(), "32.0");
    EXPECT_EQ(form.ComboDN_DN.text(), "32");
    EXPECT_EQ(form.focused(), &form.ComboLPM_DN);
    EXPECT_EQ(form.FocusLPM_DN, 1);
}

// The first return copies nothing, since velocity mode's chooser is still empty.
TEST_F(ModeSwitching, BackFromFlowModeCopiesOnlyOnceVelocityModeHasAChoice)
{
    form.click(form.Command_Flow);
    form.choose(form.ComboDN_Flow, 0);
    form.type(form.ComboVelocity_Flow, "1");
    form.click(form.Command_DN);
    EXPECT_EQ(form.ComboVelocity_DN.text(), "2");
    EXPECT_EQ(form.ComboLPM_DN.text(), "0,0"); // reset when the first click left it

    // Once velocity mode has a choice (DN 20), the return copies. The values that arrive are flow
    // mode's DN 15 at 1 m/s, not DN 20, and 10.6 l/min at 1 m/s sizes to 15.0 mm.
    form.click(form.Command_Velocity);
    form.choose(form.ComboDN_Velocity, 1);
    form.click(form.Command_Flow);
    form.choose(form.ComboDN_Flow, 0);
    form.type(form.ComboVelocity_Flow, "1");
    form.click(form.Command_DN);

    EXPECT_EQ(form.ComboVelocity_DN.text(), "1");
    EXPECT_EQ(form.ComboLPM_DN.text(), "10.6");
    EXPECT_EQ(form.ComboMPH_DN.text(), "0.64");
    EXPECT_EQ(form.Label18.caption(), "15.0");
    EXPECT_EQ(form.ComboDN_DN.text(), "15");
}

// Which mode is first given its own DN 25 before DN mode loses its nominal size.
enum class Target { Velocity, Flow };

struct NoDiameterCase {
    const char* name;
    const char* velocity;
    const char* litres;
    const char* nominal; // what ComboDN_DN shows
    Target target;
};

class NoDiameterToCarry : public Session, public ::testing::WithParamInterface<NoDiameterCase> {};

// Without a nominal diameter in DN mode the target mode keeps its own values.
TEST_P(NoDiameterToCarry, TargetKeepsItsOwnValues)
{
    const NoDiameterCase& c = GetParam();
    if (c.target == Target::Velocity) {
        form.click(form.Command_Velocity);
        form.choose(form.ComboDN_Velocity, 2);
        form.type(form.ComboLPM_Velocity, "100");
    } else {
        form.click(form.Command_Flow);
        form.choose(form.ComboDN_Flow, 2);
        form.type(form.ComboVelocity_Flow, "1");
    }
    // 1000 l/min at 0.1 m/s gives "NA", and −5 l/min gives an empty size; both count as no size to
    // carry.
    form.click(form.Command_DN);
    form.type(form.ComboVelocity_DN, c.velocity);
    form.type(form.ComboLPM_DN, c.litres);
    ASSERT_EQ(form.ComboDN_DN.text(), c.nominal);

    // The expected texts are the target's own. DN 25 at 100 l/min is 3.4 m/s, and at 1 m/s it
    // carries π × 0.025²/4 m³/s, which is 29.45 l/min.
    if (c.target == Target::Velocity) {
        form.click(form.Command_Velocity);
        EXPECT_EQ(form.ComboDN_Velocity.text(), "25");
        EXPECT_EQ(form.ComboLPM_Velocity.text(), "100");
        EXPECT_EQ(form.ComboMPH_Velocity.text(), "6.0");
        EXPECT_EQ(form.ComboVelocity_Velocity.text(), "3.4");
    } else {
        form.click(form.Command_Flow);
        EXPECT_EQ(form.ComboDN_Flow.text(), "25");
        EXPECT_EQ(form.ComboVelocity_Flow.text(), "1");
        EXPECT_EQ(form.ComboLPM_Flow.text(), "29.45");
        EXPECT_EQ(form.ComboMPH_Flow.text(), "1.77");
    }
}

INSTANTIATE_TEST_SUITE_P(
    DnStates, NoDiameterToCarry,
    ::testing::Values(NoDiameterCase{"na_to_velocity", "0.1", "1000", "NA", Target::Velocity},
                      NoDiameterCase{"na_to_flow", "0.1", "1000", "NA", Target::Flow},
                      NoDiameterCase{"empty_to_velocity", "2", "-5", "", Target::Velocity},
                      NoDiameterCase{"empty_to_flow", "2", "-5", "", Target::Flow}),
    [](const auto& info) { return std::string(info.param.name); });

// Member pointers name a mode's button and its first field, so one test walks all three modes on
// the same Form1.
struct SameModeCase {
    const char* name;
    Button Form1::*button;
    EntryField Form1::*first;
    const char* text;
};

class SameModeButton : public Session, public ::testing::WithParamInterface<SameModeCase> {};

// Clicking the current mode's button copies nothing, recalculates once and
// focuses the mode's first field again.
TEST_P(SameModeButton, RecalculatesAndRefocuses)
{
    const SameModeCase& c = GetParam();
    Button& button = form.*c.button;
    EntryField& first = form.*c.first;
    form.click(button);
    form.type(first, c.text);
    // Every shown text is recorded before the second click and compared after it, so any copy or
    // changed result would show up.
    const std::string before = shownTexts(form);

    // Counting starts after the setup, so only the second click's run is measured.
    const RecalcStats& stats = freshStats();
    form.click(button);

    EXPECT_EQ(stats.runs, 1);
    EXPECT_EQ(shownTexts(form), before);
    EXPECT_EQ(form.focused(), &first);
    EXPECT_TRUE(button.fontBold());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SameModeButton,
    ::testing::Values(SameModeCase{"dn", &Form1::Command_DN, &Form1::ComboLPM_DN, "100"},
                      SameModeCase{"velocity", &Form1::Command_Velocity, &Form1::ComboLPM_Velocity, "100"},
                      SameModeCase{"flow", &Form1::Command_Flow, &Form1::ComboVelocity_Flow, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

class CommaModeSwitching : public Session {
protected:
    CommaModeSwitching() : Session(',') {}
};

// Results copied as they are shown, with a comma, read back to the same number.
TEST_F(CommaModeSwitching, CopiedCommaTextsReadBack)
{
    form.type(form.ComboLPM_DN, "100");
    EXPECT_EQ(form.ComboMPH_DN.text(), "6,0");
    form.click(form.Command_Velocity);
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "2,1");
    // Coming from velocity mode, flow mode takes its 2,1 rather than DN mode's 2, reading the
    // comma text as 2.1. 0.000804 m² × 2.1 gives 101,33 l/min and 6,08 m³/h.
    form.click(form.Command_Flow);
    EXPECT_EQ(form.ComboVelocity_Flow.text(), "2,1");
    EXPECT_EQ(form.ComboLPM_Flow.text(), "101,33");
    EXPECT_EQ(form.ComboMPH_Flow.text(), "6,08");
}

} // namespace
