/*
 * Drives the form's velocity and flow modes through a Session fixture and checks the texts the
 * calculation writes into the result fields. Each fixture clicks its mode's command button in its
 * constructor, so every test starts in that mode with no nominal diameter chosen. The
 * parameterised tables pair a chooser index and typed inputs with the expected texts. Some tests
 * take freshStats() just before an action, then read how many recalculations that action caused
 * and how deeply they nested.
 */
#include "session.h"

#include <string>

namespace {

class VelocityMode : public Session {
protected:
    // Runs before every test of this fixture and of VelocityModeTable, so each starts with
    // velocity "0" and no diameter chosen.
    VelocityMode() { form.click(form.Command_Velocity); }
};

TEST_F(VelocityMode, NoNominalDiameterGivesZeroWhateverTheFlow)
{
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "0");
    form.type(form.ComboLPM_Velocity, "100");
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "0");
    // Without a diameter the velocity stays "0", but the cubic-metre field is still converted: 100
    // l/min × 60 / 1000 = 6 m³/h, shown with one decimal.
    EXPECT_EQ(form.ComboMPH_Velocity.text(), "6.0");
}

struct VelocityCase {
    const char* name;
    int nominal; // index into the list
    const char* litres;
    const char* velocity;
};

class VelocityModeTable : public VelocityMode, public ::testing::WithParamInterface<VelocityCase> {};

TEST_P(VelocityModeTable, ComputesTheVelocity)
{
    const VelocityCase& c = GetParam();
    form.choose(form.ComboDN_Velocity, c.nominal);
    form.type(form.ComboLPM_Velocity, c.litres);
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), c.velocity);
}

// The lambda turns each case's name into the test's name. "1000,5" shows that a comma is read as
// the decimal point. "abc" reads as no flow and gives "0". A tiny flow through a large pipe gives
// "0.0", which differs from that "0".
INSTANTIATE_TEST_SUITE_P(
    Flows, VelocityModeTable,
    ::testing::Values(VelocityCase{"dn25_hundred", 2, "100", "3.4"},
                      VelocityCase{"dn25_negative", 2, "-100", "-3.4"},
                      VelocityCase{"dn32_hundred", 3, "100", "2.1"},
                      VelocityCase{"dn300_comma", 13, "1000,5", "0.2"},
                      VelocityCase{"not_a_number", 2, "abc", "0"},
                      VelocityCase{"rounds_to_zero", 13, "0.1", "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// At index 2, 100 l/min gives 3.4 m/s. Typing "3" m³/h converts to 3 × 1000 / 60 = 50.0 l/min, and
// the velocity follows the new litres at 1.7. That takes two runs, the second nested inside the
// first.
TEST_F(VelocityMode, KeystrokeInCubicMetresConvertsAndUsesTheNewLitres)
{
    form.choose(form.ComboDN_Velocity, 2);
    form.focus(form.ComboMPH_Velocity);
    // The tests read these flags as which unit field holds focus.
    EXPECT_EQ(form.FocusMPH_Velocity, 1);
    EXPECT_EQ(form.FocusLPM_Velocity, 0);

    // Taken just before typing, so only the recalculations caused by this keystroke are counted.
    const RecalcStats& stats = freshStats();
    form.type(form.ComboMPH_Velocity, "3");

    EXPECT_EQ(form.ComboLPM_Velocity.text(), "50.0");
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "1.7");
    EXPECT_EQ(stats.runs, 2);
    EXPECT_EQ(stats.deepest, 2);
}

TEST_F(VelocityMode, ChoosingWithTheMouseRecalculatesButConvertsNothing)
{
    // "6" as typed; a conversion from l/min would rewrite it as "6.0".
    form.focus(form.ComboMPH_Velocity);
    form.type(form.ComboMPH_Velocity, "6");
    ASSERT_EQ(form.ComboLPM_Velocity.text(), "100.0");

    const RecalcStats& stats = freshStats();
    // Choosing moves focus to the chooser and clears both focus flags. The velocity is
    // recalculated once, and the typed "6" is left as it stands.
    form.choose(form.ComboDN_Velocity, 2);

    EXPECT_EQ(form.focused(), &form.ComboDN_Velocity);
    EXPECT_EQ(form.FocusLPM_Velocity, 0);
    EXPECT_EQ(form.FocusMPH_Velocity, 0);
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "3.4");
    EXPECT_EQ(form.ComboMPH_Velocity.text(), "6");
    EXPECT_EQ(form.ComboLPM_Velocity.text(), "100.0");
    EXPECT_EQ(stats.runs, 1);

    form.choose(form.ComboDN_Velocity, 2); // the same choice again raises nothing
    EXPECT_EQ(stats.runs, 1);
}

TEST_F(VelocityMode, LeavingAFieldNeverResetsIt)
{
    // -7 l/min converts to -7 × 60 / 1000 = -0.42 m³/h, while the typed l/min text is kept.
    form.type(form.ComboLPM_Velocity, "-7");
    // Tab moves focus and the focus flag to the m³/h field without rewriting the field being left.
    form.pressTab();
    EXPECT_EQ(form.ComboLPM_Velocity.text(), "-7");
    EXPECT_EQ(form.ComboMPH_Velocity.text(), "-0.42");
    EXPECT_EQ(form.focused(), &form.ComboMPH_Velocity);
    EXPECT_EQ(form.FocusLPM_Velocity, 0);
    EXPECT_EQ(form.FocusMPH_Velocity, 1);
}

class FlowMode : public Session {
protected:
    // In flow mode the velocity field starts at "2" and holds focus.
    FlowMode() { form.click(form.Command_Flow); }
};

TEST_F(FlowMode, NoNominalDiameterGivesZeroFlows)
{
    EXPECT_EQ(form.ComboVelocity_Flow.text(), "2");
    EXPECT_EQ(form.ComboLPM_Flow.text(), "0");
    EXPECT_EQ(form.ComboMPH_Flow.text(), "0");
    EXPECT_EQ(form.focused(), &form.ComboVelocity_Flow);
}

struct FlowCase {
    const char* name;
    int nominal;
    const char* velocity;
    const char* litres;
    const char* cubicMetres;
};

class FlowModeTable : public FlowMode, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowModeTable, ComputesBothUnitsFromTheSameInputs)
{
    const FlowCase& c = GetParam();
    form.choose(form.ComboDN_Flow, c.nominal);
    form.type(form.ComboVelocity_Flow, c.velocity);
    EXPECT_EQ(form.ComboLPM_Flow.text(), c.litres);
    EXPECT_EQ(form.ComboMPH_Flow.text(), c.cubicMetres);
}

// For DN15 at 1 m/s the flow is 10.6 l/min, and 10.6 × 60 / 1000 ≈ 0.64 m³/h. Half the velocity
// gives half of both flows, whether it is typed with a comma or a point.
INSTANTIATE_TEST_SUITE_P(
    Velocities, FlowModeTable,
    ::testing::Values(FlowCase{"dn15_one", 0, "1", "10.6", "0.64"},
                      FlowCase{"dn15_comma_half", 0, "0,5", "5.3", "0.32"},
                      FlowCase{"dn15_point_half", 0, "0.5", "5.3", "0.32"},
                      FlowCase{"dn15_negative", 0, "-1", "-10.6", "-0.64"},
                      FlowCase{"not_a_number", 0, "abc", "0", "0"},
                      FlowCase{"dn300_two", 13, "2", "8482.16", "508.94"}),
    [](const auto& info) { return std::string(info.param.name); });

// DN15 at the default 2 m/s gives twice 10.6, that is 21.21 l/min and 1.27 m³/h, from a single run
// with no nesting.
TEST_F(FlowMode, ChoosingRecalculatesOnceWithoutNesting)
{
    const RecalcStats& stats = freshStats();
    form.choose(form.ComboDN_Flow, 0);
    EXPECT_EQ(form.ComboLPM_Flow.text(), "21.21");
    EXPECT_EQ(form.ComboMPH_Flow.text(), "1.27");
    EXPECT_EQ(stats.runs, 1);
    EXPECT_EQ(stats.deepest, 1);
}

} // namespace
