/*
 * Drives the DN mode of a started window through its real controls and checks what it shows: the
 * diameter needed in Label18, the nominal size in ComboDN_DN, and the conversion between the l/min
 * and m³/h fields. Each test types, focuses or tabs as a user would, so every write the program
 * makes raises its own Change and may nest a second recalculation. freshStats zeroes the counters
 * just before the action being measured, and the fixture's TearDown checks that every chain has
 * ended. The focus flags FocusLPM_DN and FocusMPH_DN decide which flow field is converted into the
 * other. Leaving a field that holds no positive number resets it to "0,0".
 */
#include "session.h"

#include <string>

namespace {

using DnMode = Session;

// After start-up the velocity is 2 and both flows are 0, with no diameter or nominal size yet. The
// chooser therefore has no index (-1) and no run has happened. The focus starts in l/min with its
// flag up, and the DN button is bold.
TEST_F(DnMode, OpensWithDesignValuesAndNothingComputed)
{
    EXPECT_EQ(form.ComboVelocity_DN.text(), "2");
    EXPECT_EQ(form.ComboLPM_DN.text(), "0");
    EXPECT_EQ(form.ComboMPH_DN.text(), "0");
    EXPECT_EQ(form.Label18.caption(), "0");
    EXPECT_EQ(form.ComboDN_DN.text(), "");
    EXPECT_EQ(form.ComboDN_DN.listIndex(), -1);
    EXPECT_EQ(form.recalcStats().runs, 0);

    EXPECT_EQ(form.focused(), &form.ComboLPM_DN);
    EXPECT_EQ(form.FocusLPM_DN, 1);
    EXPECT_EQ(form.FocusMPH_DN, 0);
    EXPECT_TRUE(form.Command_DN.fontBold());
    EXPECT_FALSE(form.Command_Velocity.fontBold());
    EXPECT_FALSE(form.Command_Flow.fontBold());
}

// One keystroke in the l/min field: the outer run converts into m³/h, that write
// raises a nested run with the same inputs, and its unchanged write ends the chain.
TEST_F(DnMode, KeystrokeInLitresRecalculatesTwiceTwoDeep)
{
    // The "3" gives the field a value first, so the counted keystroke is the change from 3 to 36;
    // 3 l/min × 60/1000 shows as 0.18 m³/h.
    form.type(form.ComboLPM_DN, "3");
    EXPECT_EQ(form.ComboMPH_DN.text(), "0.18");

    const RecalcStats& stats = freshStats();
    form.type(form.ComboLPM_DN, "36");

    // 36 l/min is 0.0006 m³/s, which at 2 m/s needs 0.0003 m². That is a diameter of 19.5 mm,
    // shown with the nominal 20 at list index 1.
    EXPECT_EQ(form.Label18.caption(), "19.5");
    EXPECT_EQ(form.ComboDN_DN.text(), "20");
    EXPECT_EQ(form.ComboDN_DN.listIndex(), 1);
    EXPECT_EQ(form.ComboMPH_DN.text(), "2.16");
    EXPECT_EQ(stats.runs, 2);
    EXPECT_EQ(stats.deepest, 2);
    EXPECT_EQ(stats.depth, 0);
}

TEST_F(DnMode, KeystrokeInCubicMetresConvertsThenSizesFromTheNewLitres)
{
    // Focusing m³/h moves the flag there, so typing converts into l/min instead: 3 × 1000/60 =
    // 50.0. Then 50 l/min at 2 m/s needs 23.0 mm, shown as DN 25.
    form.focus(form.ComboMPH_DN);
    EXPECT_EQ(form.FocusLPM_DN, 0);
    EXPECT_EQ(form.FocusMPH_DN, 1);

    const RecalcStats& stats = freshStats();
    form.type(form.ComboMPH_DN, "3");

    EXPECT_EQ(form.ComboLPM_DN.text(), "50.0");
    EXPECT_EQ(form.Label18.caption(), "23.0");
    EXPECT_EQ(form.ComboDN_DN.text(), "25");
    EXPECT_EQ(form.ComboMPH_DN.text(), "3");
    EXPECT_EQ(stats.runs, 2);
    EXPECT_EQ(stats.deepest, 2);
}

// One table row: the texts typed into velocity and l/min, then what the diameter, the chooser and
// the m³/h field must show.
struct DnCase {
    const char* name;
    const char* velocity;
    const char* litres;
    const char* diameter;   // Label18
    const char* nominal;    // ComboDN_DN
    const char* cubicMetres;
};

class DnModeTable : public Session, public ::testing::WithParamInterface<DnCase> {};

// The velocity is typed first, then the flow, with the focus ending in l/min.
TEST_P(DnModeTable, SizesThePipe)
{
    const DnCase& c = GetParam();
    form.type(form.ComboVelocity_DN, c.velocity);
    form.type(form.ComboLPM_DN, c.litres);
    EXPECT_EQ(form.Label18.caption(), c.diameter);
    EXPECT_EQ(form.ComboDN_DN.text(), c.nominal);
    EXPECT_EQ(form.ComboMPH_DN.text(), c.cubicMetres);
    // The chooser has an index only while it shows a listed size; an empty result and "NA" both
    // leave it at -1.
    EXPECT_EQ(form.ComboDN_DN.listIndex() != -1, std::string(c.nominal) != "" && std::string(c.nominal) != "NA");
}

INSTANTIATE_TEST_SUITE_P(
    Flows, DnModeTable,
    ::testing::Values(DnCase{"hundred_litres", "2", "100", "32.6", "32", "6.0"},
                      DnCase{"comma_velocity", "2,0", "36", "19.5", "20", "2.16"},
                      DnCase{"beyond_the_table", "0.1", "1000", "460.7", "NA", "60.0"},
                      DnCase{"negative_flow", "2", "-5", "", "", "-0.3"},
                      DnCase{"flow_not_a_number", "2", "abc", "", "", "0.0"},
                      DnCase{"velocity_not_a_number", "x", "36", "", "", "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Emptying the velocity clears the diameter and size but not the flows. Afterwards the two flow
// fields can disagree: 36 l/min against the 6.0 m³/h left over from 100.
TEST_F(DnMode, EmptiedVelocityClearsResultsAndStopsConverting)
{
    form.type(form.ComboLPM_DN, "100");
    form.type(form.ComboVelocity_DN, "");
    EXPECT_EQ(form.Label18.caption(), "");
    EXPECT_EQ(form.ComboDN_DN.text(), "");

    // Leaving the empty velocity puts the reset text in it.
    form.type(form.ComboLPM_DN, "36");
    EXPECT_EQ(form.ComboVelocity_DN.text(), "0,0");
    EXPECT_EQ(form.ComboMPH_DN.text(), "6.0");
    EXPECT_EQ(form.Label18.caption(), "");

    form.type(form.ComboVelocity_DN, "2");
    EXPECT_EQ(form.Label18.caption(), "19.5");
    EXPECT_EQ(form.ComboDN_DN.text(), "20");
    // The velocity field has no flag, so the flows stay as they were.
    EXPECT_EQ(form.ComboMPH_DN.text(), "6.0");
}

// Tab leaves l/min holding text that is not a number, so it is reset to "0,0". That run converts
// into m³/h as 0.0 and shows no diameter, and the flag moves with the focus to m³/h.
TEST_F(DnMode, LeavingLitresWithTextThatIsNotANumberResetsIt)
{
    form.type(form.ComboLPM_DN, "100");
    form.type(form.ComboLPM_DN, "abc");

    form.pressTab();

    EXPECT_EQ(form.ComboLPM_DN.text(), "0,0");
    EXPECT_EQ(form.Label18.caption(), "");
    EXPECT_EQ(form.ComboDN_DN.text(), "");
    EXPECT_EQ(form.ComboMPH_DN.text(), "0.0");
    EXPECT_EQ(form.FocusLPM_DN, 0);
    EXPECT_EQ(form.FocusMPH_DN, 1);
}

// The run raised by the reset write still sees the field's flag and converts;
// only then is the flag cleared. Right after start-up the m³/h field still holds
// the design "0", so the conversion shows.
TEST_F(DnMode, ResetOnLeavingConvertsBeforeTheFlagDrops)
{
    // Two runs, two deep: the reset write's run converts, and the conversion's write into m³/h
    // ("0" becoming "0.0") raises the second.
    const RecalcStats& stats = freshStats();
    form.pressTab();

    EXPECT_EQ(form.ComboLPM_DN.text(), "0,0");
    EXPECT_EQ(form.ComboMPH_DN.text(), "0.0");
    EXPECT_EQ(form.Label18.caption(), "");
    EXPECT_EQ(form.ComboDN_DN.text(), "");
    EXPECT_EQ(stats.runs, 2);
    EXPECT_EQ(stats.deepest, 2);
    EXPECT_EQ(form.FocusLPM_DN, 0);
}

// m³/h converts into l/min even when negative: −3 m³/h shows −50.0 l/min. Leaving for the velocity
// field resets m³/h to "0,0", converts that into l/min as 0.0 and drops its flag.
TEST_F(DnMode, LeavingCubicMetresNegativeResetsItAndConvertsIntoLitres)
{
    form.focus(form.ComboMPH_DN);
    form.type(form.ComboMPH_DN, "-3");
    EXPECT_EQ(form.ComboLPM_DN.text(), "-50.0");

    form.focus(form.ComboVelocity_DN);
    EXPECT_EQ(form.ComboMPH_DN.text(), "0,0");
    EXPECT_EQ(form.ComboLPM_DN.text(), "0.0");
    EXPECT_EQ(form.FocusMPH_DN, 0);
}

// Leaving fields that hold positive values writes nothing, so no run starts at all.
TEST_F(DnMode, LeavingAPositiveFieldKeepsItsText)
{
    form.type(form.ComboLPM_DN, "36");
    const RecalcStats& stats = freshStats();
    form.focus(form.ComboVelocity_DN);
    form.focus(form.ComboMPH_DN);
    EXPECT_EQ(form.ComboLPM_DN.text(), "36");
    EXPECT_EQ(form.ComboVelocity_DN.text(), "2");
    EXPECT_EQ(stats.runs, 0);
}

// Writing the reset text over the same text changes nothing, so no Change is raised and no run is
// counted.
TEST_F(DnMode, ResetTextAlreadyThereRaisesNothing)
{
    form.type(form.ComboLPM_DN, "0,0");
    const RecalcStats& stats = freshStats();
    form.pressTab();
    EXPECT_EQ(form.ComboLPM_DN.text(), "0,0");
    EXPECT_EQ(stats.runs, 0);
}

// The same window built with a comma as its separator.
class DnModeComma : public Session {
protected:
    DnModeComma() : Session(',') {}
};

// Results are written with a comma, and typed commas are read as decimals: 2,1 m³/h gives 35,0
// l/min and 2,16 gives back 36,0.
TEST_F(DnModeComma, ShowsResultsWithACommaAndReadsThemBack)
{
    form.type(form.ComboLPM_DN, "36");
    EXPECT_EQ(form.ComboMPH_DN.text(), "2,16");
    EXPECT_EQ(form.Label18.caption(), "19,5");

    form.focus(form.ComboMPH_DN);
    form.type(form.ComboMPH_DN, "2,1");
    EXPECT_EQ(form.ComboLPM_DN.text(), "35,0");
    form.type(form.ComboMPH_DN, "2,16");
    EXPECT_EQ(form.ComboLPM_DN.text(), "36,0");
    form.type(form.ComboMPH_DN, "3");
    EXPECT_EQ(form.ComboLPM_DN.text(), "50,0");
    EXPECT_EQ(form.Label18.caption(), "23,0");
    EXPECT_EQ(form.ComboDN_DN.text(), "25");
}

} // namespace
