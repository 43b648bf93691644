// The Pipe Run calculation on worked runs. Every expected text was worked out
// apart from the code under test: the inside diameters from the series' data
// files (outside - 2 × wall), the water from python3-iapws IAPWS97(T, P=0.5),
// the friction factor from python3-fluids friction_factor(Re, eD), then
// v = Q / (π d²/4), R = f/d · ρv²/2, Δp = R L + ΣK ρv²/2, head = Δp/(ρ g),
// rounded by hand as the window rounds (velocity 0.01, loss 1 Pa/m, Re and f
// three figures). The first is tests/hydraulics' hand-worked steel example.
#include "worked_runs.h"

#include "modes/pipe_run_calculation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The steel run with its roughness typed with a comma: entries take either separator.
PipeRunEntries steelWithComma(std::size_t size)
{
    PipeRunEntries e = SteelAt70C(size);
    e.roughness = "0,045";
    return e;
}

struct Shown {
    const char *size, *outsideByWall, *insideDiameter, *velocity, *reynolds, *regime, *frictionFactor, *lossPerLength,
        *runLoss, *head, *smallestSize, *status;
    bool velocityOver, lossOver;
};

void expectShown(const PipeRunOutcome& o, const Shown& s)
{
    EXPECT_FALSE(o.problem.has_value());
    EXPECT_EQ(o.size, s.size);
    EXPECT_EQ(o.outsideByWall, s.outsideByWall);
    EXPECT_EQ(o.insideDiameter, s.insideDiameter);
    EXPECT_EQ(o.velocity, s.velocity);
    EXPECT_EQ(o.reynolds, s.reynolds);
    EXPECT_EQ(o.regime, s.regime);
    EXPECT_EQ(o.frictionFactor, s.frictionFactor);
    EXPECT_EQ(o.lossPerLength, s.lossPerLength);
    EXPECT_EQ(o.runLoss, s.runLoss);
    EXPECT_EQ(o.head, s.head);
    EXPECT_EQ(o.smallestSize, s.smallestSize);
    EXPECT_EQ(o.status, s.status);
    EXPECT_EQ(o.velocityOverLimit, s.velocityOver);
    EXPECT_EQ(o.lossOverLimit, s.lossOver);
}

// DN 25 chosen: 0.95 m/s is within 1.5, 405 Pa/m is over 250. The search
// finds DN 32 (36.0 mm: 0.546 m/s, 100.5 Pa/m), DN 25 being over the loss limit.
TEST(PipeRunCalculation, ChosenSizeOverTheLossLimit)
{
    expectShown(CalculatePipeRun(steelWithComma(3)),
                {"DN 25", "33.7 \u00d7 3.2", "27.3", "0.95", "62800", "Turbulent", "0.0251", "405", "14.35", "1.50",
                 "DN 32", "Loss over the limit", false, true});
}

// The first item lets the search choose: the results are DN 32's.
// ρ = 977.9547, μ = 0.4036602 mPa·s; v = 0.5457988, Re = 47603.39,
// f = 0.02484095, R = 100.5124 Pa/m, Δp = 3.743696 kPa, head 0.3903562 m.
TEST(PipeRunCalculation, SmallestWithinLimitsShowsThatSize)
{
    expectShown(CalculatePipeRun(steelWithComma(kSmallestWithinLimits)),
                {"DN 32", "42.4 \u00d7 3.2", "36.0", "0.55", "47600", "Turbulent", "0.0248", "101", "3.74", "0.39",
                 "DN 32", "Within limits", false, false});
}

TEST(PipeRunCalculation, OverLimitStatusNamesWhatIsOver)
{
    // DN 32 again with the velocity limit at 0.5 m/s: 0.546 is over, 100.5 Pa/m is not.
    PipeRunEntries velocityOnly = steelWithComma(4);
    velocityOnly.velocityLimit = "0,5";
    const PipeRunOutcome v = CalculatePipeRun(velocityOnly);
    EXPECT_EQ(v.status, "Velocity over the limit");
    EXPECT_TRUE(v.velocityOverLimit);
    EXPECT_FALSE(v.lossOverLimit);

    // Equal counts as within, as for the search: the limits set to DN 25's own
    // results rounded up by less than their last shown digit stay within.
    PipeRunEntries atLimit = steelWithComma(3);
    atLimit.lossLimit = "404.9115"; // R = 404.91149 Pa/m
    EXPECT_EQ(CalculatePipeRun(atLimit).status, "Within limits");
    atLimit.lossLimit = "404.9114";
    EXPECT_EQ(CalculatePipeRun(atLimit).status, "Loss over the limit");

    // DN 25 at 120 l/min, 20 °C, 10 m: ρ = 998.3884, μ = 1.001475 mPa·s,
    // v = 3.416763 m/s, Re = 92990.17, f = 0.02428468, R = 5184.046 Pa/m.
    // The search passes DN 40 (1.45 m/s but 593 Pa/m) and stops at DN 50.
    PipeRunEntries both = steelWithComma(3);
    both.flow = "120";
    both.flowUnit = FlowUnit::LitresPerMinute;
    both.temperature = "20";
    both.length = "10";
    both.lossCoefficients = "0";
    expectShown(CalculatePipeRun(both), {"DN 25", "33.7 \u00d7 3.2", "27.3", "3.42", "93000", "Turbulent", "0.0243",
                                         "5184", "51.84", "5.29", "DN 50", "Velocity and loss over the limits", true,
                                         true});
}

// 2000 m³/h is too much for every PE100 SDR 11 pipe: the results are for the
// largest, 315 × 28.6 (257.8 mm): v = 10.64319 m/s, Re = 2735359,
// f = 0.01088572, R = 2387.742 Pa/m, Δp = 23.87742 kPa, head 2.438750 m.
TEST(PipeRunCalculation, NoSizeWithinLimitsShowsTheLargest)
{
    PipeRunEntries e = steelWithComma(kSmallestWithinLimits);
    e.series = PeSdr11;
    e.flow = "2000";
    e.temperature = "20";
    e.length = "10";
    e.lossCoefficients = "0";
    e.roughness = "0.007";
    const PipeRunOutcome o = CalculatePipeRun(e);
    expectShown(o, {"315 \u00d7 28.6", "315 \u00d7 28.6", "257.8", "10.64", "2740000", "Turbulent", "0.0109", "2388",
                    "23.88", "2.44", kNoSizeWithinLimits,
                    "No size of this series is within the limits: the largest is shown",
                    true, true});
    EXPECT_TRUE(o.noSizeWithinLimits);
    // Chosen, the same size is simply over its limits.
    e.size = 18;
    EXPECT_EQ(CalculatePipeRun(e).status, "Velocity and loss over the limits");
}

// US units with a comma: NPS 2 schedule 40 (52.48 mm) at 50 gpm, 60 °F
// (15.556 °C: ρ = 999.2010, μ = 1.120828 mPa·s), 100 ft, ΣK 3, 0.0018 in:
// v = 1.458325 m/s = 4.784531 ft/s, R = 459.4588 Pa/m = 4.688922 ft/100 ft,
// Δp = 2.493463 psi, head 5.756168 ft, d = 2.066142 in; 60.3 × 3.91 mm is
// 2.374016 × 0.153937 in. Limits 5 ft/s (1.524 m/s) and 4 ft/100 ft
// (391.95 Pa/m at ρ): the search passes NPS 2 and stops at NPS 2-1/2
// (62.68 mm: 1.022 m/s, 189.9 Pa/m).
TEST(PipeRunCalculation, UsUnitsWithComma)
{
    PipeRunEntries e = Sch40At60F();
    e.size = 6;
    e.separator = ',';
    expectShown(CalculatePipeRun(e), {"2 (DN 50)", "2,374 \u00d7 0,154", "2,066", "4,78", "68200", "Turbulent",
                                      "0,0227", "4,69", "2,49", "5,76", "2-1/2 (DN 65)", "Loss over the limit", false,
                                      true});
}

// 0.2 l/min through 15 × 1.0 copper (13.0 mm) at 20 °C, 5 m: v = 0.02511321,
// Re = 325.4656, f = 64/Re = 0.1966414, R = 4.762175 Pa/m, Δp = 0.02381 kPa,
// head 0.002432 m.
TEST(PipeRunCalculation, LaminarAndNoFlow)
{
    PipeRunEntries e = steelWithComma(1);
    e.series = CopperEn1057;
    e.flow = "0.2";
    e.flowUnit = FlowUnit::LitresPerMinute;
    e.temperature = "20";
    e.length = "5";
    e.lossCoefficients = "0";
    e.roughness = "0.0015";
    expectShown(CalculatePipeRun(e), {"15 \u00d7 1.0", "15 \u00d7 1.0", "13.0", "0.03", "325", "Laminar", "0.197",
                                      "5", "0.02", "0.00", "15 \u00d7 1.0", "Within limits", false, false});

    e.flow = "0";
    const PipeRunOutcome none = CalculatePipeRun(e);
    EXPECT_EQ(none.regime, "No flow");
    EXPECT_EQ(none.velocity, "0.00");
    EXPECT_EQ(none.frictionFactor, "0");
    EXPECT_EQ(none.status, "Within limits (no flow)");
}

// The nominal series has no wall: no outside × wall to show.
TEST(PipeRunCalculation, NominalSeriesHasNoWall)
{
    PipeRunEntries e = steelWithComma(3);
    e.series = Nominal;
    const PipeRunOutcome o = CalculatePipeRun(e);
    EXPECT_EQ(o.size, "DN 25");
    EXPECT_EQ(o.outsideByWall, "");
    EXPECT_EQ(o.insideDiameter, "25.0");
}

} // namespace
