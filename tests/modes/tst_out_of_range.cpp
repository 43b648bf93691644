/*
 * Types numbers beyond the range of float and double into each entry, then checks three things. No
 * field may show an infinity or NaN. A result too large to show is left empty while other results
 * that still fit are shown. A later ordinary entry must bring the results back. Where the expected
 * value is a computed number rather than a text, EntryValue reads the shown text back for
 * EXPECT_DOUBLE_EQ.
 */
#include "session.h"

#include "core/numeric_text.h"

#include <string>
#include <tuple>

namespace {

struct Entry {
    const char* name;
    Button Form1::*mode;
    EntryField Form1::*field;
};

// Every field a user types into, with the button that shows its mode; the other modes' fields are
// hidden then.
const Entry kEntries[] = {
    {"velocity_dn", &Form1::Command_DN, &Form1::ComboVelocity_DN},
    {"litres_dn", &Form1::Command_DN, &Form1::ComboLPM_DN},
    {"cubic_metres_dn", &Form1::Command_DN, &Form1::ComboMPH_DN},
    {"litres_velocity", &Form1::Command_Velocity, &Form1::ComboLPM_Velocity},
    {"cubic_metres_velocity", &Form1::Command_Velocity, &Form1::ComboMPH_Velocity},
    {"velocity_flow", &Form1::Command_Flow, &Form1::ComboVelocity_Flow},
};

struct Huge {
    const char* name;
    const char* text;
};

// Past float's largest value, past double's largest, both with either sign, then double's
// near-largest and a value below float's smallest.
const Huge kHuge[] = {
    {"beyond_float", "1e39"},      {"beyond_double", "1e400"}, {"negative_beyond_float", "-1e39"},
    {"negative_beyond_double", "-1e400"}, {"largest_double", "1.7e308"}, {"below_float", "1e-50"},
};

// Each entry is tried with each huge text: 6 × 6 = 36 cases.
class BeyondRange : public Session, public ::testing::WithParamInterface<std::tuple<Entry, Huge>> {};

// Whatever is typed, no field ever shows an infinity or NaN, neither while the
// field is edited nor after it is left.
TEST_P(BeyondRange, NoFieldShowsInfinityOrNaN)
{
    const auto& [entry, huge] = GetParam();
    form.click(form.*entry.mode);
    form.choose(form.ComboDN_Velocity, 0);
    form.choose(form.ComboDN_Flow, 0); // only the shown mode's chooser takes the choice
    form.type(form.ComboLPM_DN, "36"); // ignored outside DN mode: the field is hidden
    form.type(form.*entry.field, huge.text);
    // Tab runs the leave handling on the huge text, Shift+Tab returns to the field, and typing 2
    // recalculates from an ordinary value.
    form.pressTab();
    form.pressShiftTab();
    form.type(form.*entry.field, "2");

    const std::string texts = shownTexts(form);
    for (const char* bad : {"inf", "nan", "INF", "NAN"})
        EXPECT_EQ(texts.find(bad), std::string::npos) << texts;
}

INSTANTIATE_TEST_SUITE_P(Entries, BeyondRange, ::testing::Combine(::testing::ValuesIn(kEntries), ::testing::ValuesIn(kHuge)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

using OutOfRange = Session;

// 1e39 l/min leaves no diameter or size, yet its m³/h value of 6e37 fits and is shown. 1e400 is
// beyond double, so nothing converts. 36 restores 2.16 and 19.5.
TEST_F(OutOfRange, DnModeClearsBothResultsAndStillConvertsWhatFits)
{
    form.type(form.ComboLPM_DN, "1e39");
    EXPECT_EQ(form.Label18.caption(), "");
    EXPECT_EQ(form.ComboDN_DN.text(), "");
    EXPECT_DOUBLE_EQ(EntryValue(form.ComboMPH_DN.text()), 1e39 * 60 / 1000);

    form.type(form.ComboLPM_DN, "1e400");
    EXPECT_EQ(form.ComboMPH_DN.text(), "");
    EXPECT_EQ(form.Label18.caption(), "");

    form.type(form.ComboLPM_DN, "36");
    EXPECT_EQ(form.ComboMPH_DN.text(), "2.16");
    EXPECT_EQ(form.Label18.caption(), "19.5");
}

// Each entry fits, but the diameter they need does not: 3e38/60000 m³/s at 1e-45 m/s needs about
// 2.5e39 m, far past float.
TEST_F(OutOfRange, DnModeDiameterBeyondFloatClearsBothResults)
{
    form.type(form.ComboVelocity_DN, "1e-45");
    form.type(form.ComboLPM_DN, "3e38");
    EXPECT_EQ(form.Label18.caption(), "");
    EXPECT_EQ(form.ComboDN_DN.text(), "");
}

// 1.7e308 m³/h × 1000/60 is about 2.8e309 l/min, past double. So l/min and the diameter stay empty
// until 3 m³/h gives 50.0 and 23.0 again.
TEST_F(OutOfRange, CubicMetresWhoseConversionOverflowsLeaveLitresEmpty)
{
    form.focus(form.ComboMPH_DN);
    form.type(form.ComboMPH_DN, "1.7e308");
    EXPECT_EQ(form.ComboLPM_DN.text(), "");
    EXPECT_EQ(form.Label18.caption(), "");

    form.type(form.ComboMPH_DN, "3");
    EXPECT_EQ(form.ComboLPM_DN.text(), "50.0");
    EXPECT_EQ(form.Label18.caption(), "23.0");
}

// In velocity mode with DN 25, 1e39 l/min gives no velocity while its 6e37 m³/h is still shown;
// 100 l/min brings back 3.4.
TEST_F(OutOfRange, VelocityModeShowsNoVelocityForAFlowBeyondFloat)
{
    form.click(form.Command_Velocity);
    form.choose(form.ComboDN_Velocity, 2);
    form.type(form.ComboLPM_Velocity, "1e39");
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "");
    EXPECT_DOUBLE_EQ(EntryValue(form.ComboMPH_Velocity.text()), 1e39 * 60 / 1000);

    form.type(form.ComboLPM_Velocity, "100");
    EXPECT_EQ(form.ComboVelocity_Velocity.text(), "3.4");
}

// The size index and velocity typed in flow mode, and whether each flow field must then show a
// value.
struct FlowBeyond {
    const char* name;
    int nominal;
    const char* velocity;
    bool litresShown;
    bool cubicMetresShown;
};

class FlowModeBeyondRange : public Session, public ::testing::WithParamInterface<FlowBeyond> {};

// m³/h is 16.7 times smaller than l/min, so it can still fit when l/min does not.
TEST_P(FlowModeBeyondRange, EachFlowOutOfRangeIsEmpty)
{
    const FlowBeyond& c = GetParam();
    form.click(form.Command_Flow);
    form.choose(form.ComboDN_Flow, c.nominal);
    form.type(form.ComboVelocity_Flow, c.velocity);
    EXPECT_EQ(!form.ComboLPM_Flow.text().empty(), c.litresShown) << form.ComboLPM_Flow.text();
    EXPECT_EQ(!form.ComboMPH_Flow.text().empty(), c.cubicMetresShown) << form.ComboMPH_Flow.text();
}

INSTANTIATE_TEST_SUITE_P(
    Velocities, FlowModeBeyondRange,
    ::testing::Values(FlowBeyond{"both_fit", 0, "1e36", true, true},
                      FlowBeyond{"litres_too_big", 0, "1e38", false, true},
                      FlowBeyond{"negative_litres_too_big", 0, "-1e38", false, true},
                      FlowBeyond{"both_too_big", 13, "1e38", false, false},
                      FlowBeyond{"velocity_beyond_float", 0, "1e39", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
