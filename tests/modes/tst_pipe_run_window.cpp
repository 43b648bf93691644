// The Pipe Run window driven as a user drives it: typing, choosing, switching
// units, copying. Worked values as in tst_pipe_run_calculation.cpp (python3-
// iapws and python3-fluids, rounded by hand).
#include "pipe_run_check.h"
#include "pipe_run_fixture.h"

#include "hydraulics/design_limits.h"
#include "hydraulics/pipe_series.h"
#include "modes/pipe_run_report.h"
#include "window/memory_settings_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PipeRunWindow : public ::testing::Test {
protected:
    PipeRunWindow() { s.window.start(); }
    MemorySettingsStore store;
    PipeRunSession s{store};
    PipeRun& w = s.window;
};

TEST_F(PipeRunWindow, OpensReadyForAFlow)
{
    EXPECT_EQ(w.Series.text(), "Steel EN 10255 medium");
    EXPECT_EQ(w.Series.items().size(), AllPipeSeries().size());
    EXPECT_EQ(w.PipeSize.text(), "Smallest within limits");
    EXPECT_EQ(w.PipeSize.items().size(), 15u); // DN 15 to DN 300
    EXPECT_EQ(w.PipeSize.items()[1], "DN 15");
    EXPECT_EQ(w.Units.text(), "SI");
    EXPECT_EQ(w.Temperature.text(), "20");
    EXPECT_EQ(w.Fittings.text(), "0");
    EXPECT_EQ(w.Roughness.text(), "0.045"); // commercial steel
    EXPECT_EQ(w.VelocityLimit.text(), "1.5");
    EXPECT_EQ(w.LossLimit.text(), "250");
    EXPECT_EQ(w.Status.caption(), "Enter the flow");
    for (const std::string& text : shownResults(w))
        EXPECT_EQ(text, "");
}

// The design writes its first limits as texts of its own; they must stay the
// numbers whose sources hydraulics/design_limits.h gives.
TEST_F(PipeRunWindow, OpensWithTheSourcedLimits)
{
    EXPECT_EQ(std::stod(w.VelocityLimit.text()), kDefaultVelocityLimit);
    EXPECT_EQ(std::stod(w.LossLimit.text()), kDefaultLossLimit);
}

// The hand-worked DN 25 run: 2 m³/h typed in the second field, 70 °C, 30 m, ΣK 5.
TEST_F(PipeRunWindow, EveryKeystrokeRecalculates)
{
    w.type(w.Flow2, "2");
    EXPECT_EQ(w.Flow1.text(), "33.3333"); // 2 × 1000/60
    w.type(w.Temperature, "70");
    w.type(w.Length, "30");
    w.type(w.Fittings, "5");
    w.choose(w.PipeSize, 3);
    EXPECT_EQ(w.PipeSize.text(), "DN 25");
    EXPECT_EQ(shownResults(w), (std::vector<std::string>{"DN 25", "33.7 \u00d7 3.2", "27.3", "0.95", "62800",
                                                          "Turbulent", "0.0251", "405", "14.35", "1.50", "DN 32"}));
    EXPECT_EQ(w.Status.caption(), "Loss over the limit");
    EXPECT_EQ(w.LossPerLengthMark.caption(), PipeRun::kOverLimit);
    EXPECT_EQ(w.VelocityMark.caption(), "");
    EXPECT_EQ(w.LossPerLength.spokenName(), "Loss per metre, pascals per metre, result, over the limit");
    EXPECT_EQ(w.Velocity.spokenName(), "Velocity, metres per second, result");

    // Raising the limit over 405 Pa/m changes no number, only the mark, and
    // the binding hears the field's new name.
    s.recorder.changed.clear();
    w.type(w.LossLimit, "500");
    EXPECT_EQ(w.LossPerLength.text(), "405");
    EXPECT_EQ(w.LossPerLengthMark.caption(), "");
    EXPECT_EQ(w.LossPerLength.spokenName(), "Loss per metre, pascals per metre, result");
    EXPECT_TRUE(s.recorder.heard(w.LossPerLength));
    EXPECT_EQ(w.Status.caption(), "Within limits");

    // One wrong keystroke empties every result and names the entry.
    w.type(w.Length, "30x");
    EXPECT_EQ(w.Status.caption(), "The length must be a number");
    for (const std::string& text : shownResults(w))
        EXPECT_EQ(text, "");
    EXPECT_EQ(w.LossPerLengthMark.caption(), "");
    w.type(w.Length, "30");
    EXPECT_EQ(w.Velocity.text(), "0.95");
}

// Whichever flow field is typed in leads; the other shows its conversion.
TEST_F(PipeRunWindow, FlowFieldsFollowEachOther)
{
    w.type(w.Flow1, "100");
    EXPECT_EQ(w.Flow2.text(), "6");
    EXPECT_EQ(&s.handlers.leadingFlow(), &w.Flow1);
    w.type(w.Flow2, "7,2");
    EXPECT_EQ(w.Flow1.text(), "120");
    EXPECT_EQ(&s.handlers.leadingFlow(), &w.Flow2);
    w.type(w.Flow2, "abc");
    EXPECT_EQ(w.Flow1.text(), "");
    EXPECT_EQ(w.Status.caption(), "The flow must be a number");
    w.type(w.Flow1, "5");
    EXPECT_EQ(w.Flow2.text(), "0.3");
    w.type(w.Flow1, "");
    EXPECT_EQ(w.Flow2.text(), "");
    EXPECT_EQ(w.Status.caption(), "Enter the flow");
}

TEST_F(PipeRunWindow, SeriesBringsItsSizesAndRoughness)
{
    w.type(w.Flow1, "100");
    w.choose(w.PipeSize, 3); // DN 25
    w.type(w.Roughness, "0.1");
    w.choose(w.Series, 1); // schedule 40: NPS first, DN 25 kept, its roughness
    EXPECT_EQ(w.PipeSize.items()[1], "1/2 (DN 15)");
    EXPECT_EQ(w.PipeSize.text(), "1 (DN 25)");
    EXPECT_EQ(w.Roughness.text(), "0.045");
    EXPECT_EQ(w.ResultSize.text(), "1 (DN 25)");
    w.choose(w.Series, 3); // copper EN 1057 has no DN: back to the smallest within limits
    EXPECT_EQ(w.PipeSize.text(), "Smallest within limits");
    EXPECT_EQ(w.PipeSize.items()[1], "15 \u00d7 1.0");
    EXPECT_EQ(w.Roughness.text(), "0.0015");
    w.choose(w.Series, 2); // stainless: 0.015 mm
    EXPECT_EQ(w.Roughness.text(), "0.015");
    // Nothing chosen is not a state the window offers.
    w.choose(w.Series, -1);
    EXPECT_EQ(w.Series.listIndex(), 2);
    w.choose(w.PipeSize, -1);
    EXPECT_EQ(w.PipeSize.listIndex(), 0);
}

TEST_F(PipeRunWindow, UnitSwitchConvertsAndComesBackUnchanged)
{
    w.type(w.Flow1, "100");
    w.type(w.Length, "30");
    w.choose(w.Units, 1);
    // 30 m = 98.4252 ft; 1.5 m/s = 4.92126 ft/s; 250 Pa/m at 20 °C = 2.55341 ft/100 ft;
    // 0.045 mm = 0.00177165 in; 100 l/min = 26.4172 gpm (100 / 3.785411784).
    EXPECT_EQ(w.Temperature.text(), "68");
    EXPECT_EQ(w.Length.text(), "98.4252");
    EXPECT_EQ(w.VelocityLimit.text(), "4.92126");
    EXPECT_EQ(w.LossLimit.text(), "2.55341");
    EXPECT_EQ(w.Roughness.text(), "0.00177165");
    EXPECT_EQ(w.Flow1.text(), "26.4172");
    EXPECT_EQ(w.Flow2.text(), "100");
    EXPECT_EQ(&s.handlers.leadingFlow(), &w.Flow2); // l/min still leads
    EXPECT_EQ(w.Flow1Unit.caption(), "[gpm]");
    EXPECT_EQ(w.Flow2Unit.caption(), "[l/min]");
    EXPECT_EQ(w.TemperatureUnit.caption(), "[\u00b0F]");
    EXPECT_EQ(w.LossPerLengthCaption.caption(), "Loss per 100 ft:");
    EXPECT_EQ(w.LossPerLengthUnit.caption(), "[ft/100 ft]");
    EXPECT_EQ(w.RunLossUnit.caption(), "[psi]");
    EXPECT_EQ(w.Temperature.spokenName(), "Water temperature, degrees Fahrenheit");
    EXPECT_EQ(w.Flow1.spokenName(), "Flow, US gallons per minute");
    EXPECT_EQ(w.LossPerLength.spokenName(), "Loss per 100 feet, feet of head per 100 feet, result");
    // 100 l/min at 20 °C: DN 40 has 421 Pa/m, DN 50 130 Pa/m and 0.75 m/s,
    // in either unit system.
    EXPECT_EQ(w.Status.caption(), "Within limits");
    EXPECT_EQ(w.ResultSize.text(), "DN 50");

    w.choose(w.Units, 0); // back, nothing changed: every text as it was
    EXPECT_EQ(w.Roughness.text(), "0.045");
    EXPECT_EQ(w.Length.text(), "30");
    EXPECT_EQ(w.LossLimit.text(), "250");
    EXPECT_EQ(w.Flow1.text(), "100");
    EXPECT_EQ(w.Flow2.text(), "6");
    EXPECT_EQ(w.LossPerLengthCaption.caption(), "Loss per metre:");

    // Changed in between: converted, not given back.
    w.choose(w.Units, 1);
    w.type(w.Length, "100");
    w.choose(w.Units, 0);
    EXPECT_EQ(w.Length.text(), "30.48");
}

// A roughness typed over the series' own converts like any entry; the
// series' own comes from its table in the new units.
TEST_F(PipeRunWindow, TypedRoughnessConvertsAsTyped)
{
    w.type(w.Roughness, "0.05");
    w.choose(w.Units, 1);
    EXPECT_EQ(w.Roughness.text(), "0.0019685"); // 0.05 / 25.4
    w.choose(w.Series, 0);                      // the same series again: nothing changes
    w.choose(w.Series, 5);                      // PE: 0.007 mm = 0.000275591 in
    EXPECT_EQ(w.Roughness.text(), "0.000275591");
}

TEST_F(PipeRunWindow, CopyReportHandsTheReportToTheBinding)
{
    w.type(w.Flow1, "120");
    w.click(w.CopyReport);
    ASSERT_EQ(s.recorder.copied.size(), 1u);
    const PipeRunEntries e = s.handlers.entries();
    EXPECT_EQ(s.recorder.copied[0], PipeRunReport(e, CalculatePipeRun(e)));
    EXPECT_NE(s.recorder.copied[0].find("Status: " + w.Status.caption() + "\n"), std::string::npos);
    EXPECT_NE(s.recorder.copied[0].find("Flow: 120 l/min (7.2 m\u00b3/h)\n"), std::string::npos);
    EXPECT_FALSE(w.ended());
}

// Results and the texts the window writes use the locale's separator;
// entries take either.
TEST(PipeRunWindowComma, ResultsUseTheSeparator)
{
    MemorySettingsStore store;
    PipeRunSession s{store, ','};
    s.window.start();
    EXPECT_EQ(s.window.VelocityLimit.text(), "1,5");
    s.window.type(s.window.Flow2, "2.5");
    EXPECT_EQ(s.window.Flow1.text(), "41,6667");
    EXPECT_NE(s.window.Velocity.text().find(','), std::string::npos);
    s.window.choose(s.window.Units, 1);
    EXPECT_EQ(s.window.VelocityLimit.text(), "4,92126");
}

} // namespace
