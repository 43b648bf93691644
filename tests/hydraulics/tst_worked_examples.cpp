// One worked pipe run per series, entered as the window's entries and checked
// against values worked out by hand, not by the library:
//   d    the inside diameter of the series' data file (outside - 2 × wall)
//   ρ, μ IAPWS-IF97 region 1 and IAPWS 2008 at T and 0.5 MPa, read off
//        python3-iapws IAPWS97(T=T+273.15, P=0.5) (an independent implementation)
//   v    Q / (π d²/4)
//   Re   ρ v d / μ
//   f    64/Re below 2040; otherwise Colebrook iterated on a calculator as
//        x ← -2 log10(ε/D/3.7 + 2.51 x / Re), x = 1/√f, from f = 0.02 until
//        it stood still (python3-fluids friction_factor gives the same)
//   R    f / d · ρv²/2,  Δp = R L + ΣK ρv²/2,  head = Δp / (ρ · 9.80665)
// The numbers are written to 10 figures and compared to 1e-6; the texts are
// those numbers rounded as the window rounds them.
#include "hydraulics/entry_check.h"
#include "hydraulics/pipe_run.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Worked {
    const char* name;
    std::size_t series;
    std::size_t size;
    UnitSystem units;
    FlowUnit flowUnit;
    // Entries as typed: flow, length, ΣK, temperature, roughness.
    const char* flow;
    const char* length;
    const char* lossCoefficients;
    const char* temperature;
    const char* roughness;
    // Worked values, SI.
    double insideDiameter, density, viscosity, velocity, reynolds, frictionFactor, lossPerLength, runLoss, head;
    FlowRegime regime;
    // The texts in the entries' units, with the separator below.
    char separator;
    const char *diameterText, *velocityText, *reynoldsText, *frictionText, *lossText, *runLossText, *headText;
};

void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

// Series indices in chooser order.
enum : std::size_t { SteelEn10255, Sch40, Sch10S, CopperEn1057, CopperTypeL, PeSdr11, PeSdr17, Nominal };

const Worked kWorked[] = {
    // DN 25: d = 33.7 - 2 × 3.2 = 27.3 mm; 2 m³/h = 5.555556e-4 m³/s; A = 5.853494e-4 m².
    // 70 °C: ρ = 977.9547, μ = 0.4036600 mPa·s. v = 0.9491011, Re = 62773.71, ε/D = 1.648352e-3.
    {"steel_en10255_dn25_70C", SteelEn10255, 2, UnitSystem::Si, FlowUnit::CubicMetresPerHour, "2", "30", "5", "70",
     "0,045", 27.3, 977.9546873, 0.4036602013e-3, 0.9491007563, 62773.70565, 0.02509628126, 404.911491, 14.34967973, 1.496245302,
     FlowRegime::Turbulent, '.', "27.3", "0.95", "62800", "0.0251", "405", "14.35", "1.50"},
    // NPS 2 Sch 40: d = 60.3 - 2 × 3.91 = 52.48 mm. 50 gpm = 50 × 3.785411784 / 60000 = 3.154510e-3 m³/s.
    // 60 °F = 15.55556 °C: ρ = 999.2010, μ = 1.120828 mPa·s. 100 ft = 30.48 m. ε = 0.0018 in = 0.04572 mm.
    // v = 1.458325 m/s = 4.784531 ft/s; R = 459.4588 Pa/m = 4.688922 ft per 100 ft;
    // Δp = 17.19182 kPa = 2.493463 psi; head 1.754480 m = 5.756168 ft; d = 2.066142 in.
    {"sch40_nps2_us_60F", Sch40, 5, UnitSystem::Us, FlowUnit::UsGallonsPerMinute, "50", "100", "3", "60", "0.0018",
     52.48, 999.2010316, 1.120828165e-3, 1.458325096, 68227.90152, 0.02269388351, 459.4587981, 17.19182353, 1.754479892,
     FlowRegime::Turbulent, ',', "2,066", "4,78", "68200", "0,0227", "4,69", "2,49", "5,76"},
    // NPS 3 Sch 10S: d = 88.9 - 2 × 3.05 = 82.80 mm; 30 m³/h; 20 °C: ρ = 998.3884, μ = 1.001475 mPa·s.
    {"sch10s_nps3_20C", Sch10S, 7, UnitSystem::Si, FlowUnit::CubicMetresPerHour, "30", "50", "2", "20", "0.015",
     82.8, 998.3883835, 1.001474584e-3, 1.547633775, 127749.1805, 0.01815847419, 262.2134338, 15.50198189, 1.583313922,
     FlowRegime::Turbulent, '.', "82.8", "1.55", "128000", "0.0182", "262", "15.50", "1.58"},
    // 22 × 1.0 copper: d = 20.0 mm; 15 l/min = 2.5e-4 m³/s; 50 °C: ρ = 988.2208, μ = 0.5466020 mPa·s.
    {"copper_en1057_22_50C", CopperEn1057, 2, UnitSystem::Si, FlowUnit::LitresPerMinute, "15", "12", "4", "50",
     "0.0015", 20.0, 988.220802, 0.5466019957e-3, 0.7957747155, 28774.17696, 0.02391349451, 374.1255057, 5.741102336, 0.5924075996,
     FlowRegime::Turbulent, '.', "20.0", "0.80", "28800", "0.0239", "374", "5.74", "0.59"},
    // 15 × 1.0 copper at 2 l/min, 20 °C: Re = 3254.66, between 2040 and 4000, Colebrook all the same.
    {"copper_en1057_15_transitional", CopperEn1057, 0, UnitSystem::Si, FlowUnit::LitresPerMinute, "2", "5", "0",
     "20", "0.0015", 13.0, 998.3883835, 1.001474584e-3, 0.2511320601, 3254.656045, 0.04255766756, 103.0643118, 0.5153215589,
     0.05263299906, FlowRegime::Transitional, '.', "13.0", "0.25", "3250", "0.0426", "103", "0.52", "0.05"},
    // 3/4 type L: d = 0.785 in = 19.939 mm. 5 gpm = 3.154510e-4 m³/s; 140 °F = 60 °C: ρ = 983.3843,
    // μ = 0.4661390 mPa·s. 50 ft = 15.24 m; ε = 0.00006 in = 0.001524 mm.
    // v = 1.010265 m/s = 3.314517 ft/s; R = 551.6909 Pa/m = 5.720735 ft per 100 ft;
    // Δp = 9.411446 kPa = 1.365015 psi; head 0.975916 m = 3.201824 ft.
    {"copper_type_l_3_4_us_140F", CopperTypeL, 1, UnitSystem::Us, FlowUnit::UsGallonsPerMinute, "5", "50", "2",
     "140", "0.00006", 19.939, 983.3843438, 0.4661388003e-3, 1.01026488, 42495.86411, 0.02191973861, 551.6908777, 9.411445581,
     0.9759158468, FlowRegime::Turbulent, ',', "0,785", "3,31", "42500", "0,0219", "5,72", "1,37", "3,20"},
    // 110 × 10.0 PE: d = 90.0 mm; 20 m³/h; 10 °C: ρ = 999.8919, μ = 1.305542 mPa·s.
    {"pe_sdr11_110_10C", PeSdr11, 8, UnitSystem::Si, FlowUnit::CubicMetresPerHour, "20", "200", "1", "10", "0.007",
     90.0, 999.8919296, 1.305541664e-3, 0.8732781514, 60194.58588, 0.02036033593, 86.25230036, 17.63172623, 1.798130034,
     FlowRegime::Turbulent, '.', "90.0", "0.87", "60200", "0.0204", "86", "17.63", "1.80"},
    // 63 × 3.8 PE: d = 55.4 mm; 0.05 m³/h at 20 °C creeps: Re = 318.22, f = 64/Re = 0.2011187.
    {"pe_sdr17_63_laminar", PeSdr17, 3, UnitSystem::Si, FlowUnit::CubicMetresPerHour, "0.05", "10", "0", "20",
     "0.007", 55.4, 998.3883835, 1.001474584e-3, 0.005761798852, 318.2199803, 0.2011187353, 0.06016286005, 0.0006016286005,
     6.144807454e-5, FlowRegime::Laminar, '.', "55.4", "0.01", "318", "0.201", "0", "0.00", "0.00"},
    // DN 50 taken as a 50 mm bore, 5 mm rough (ε/D = 0.1), 20 m³/h at 20 °C: fully rough, f ≈ 0.1018.
    {"nominal_dn50_rough", Nominal, 5, UnitSystem::Si, FlowUnit::CubicMetresPerHour, "20", "10", "0", "20", "5",
     50.0, 998.3883835, 1.001474584e-3, 2.829421211, 141035.0953, 0.1017729342, 8134.428095, 81.34428095, 8.308197841,
     FlowRegime::Turbulent, '.', "50.0", "2.83", "141000", "0.102", "8134", "81.34", "8.31"},
};

class WorkedExample : public ::testing::TestWithParam<Worked> {};

::testing::AssertionResult near(double got, double want)
{
    if (std::fabs(got - want) <= 1e-6 * std::fabs(want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << want << " to 1e-6";
}

TEST_P(WorkedExample, MatchesTheHandCalculation)
{
    const Worked& w = GetParam();
    RunEntries entries;
    entries.flow = w.flow;
    entries.flowUnit = w.flowUnit;
    entries.length = w.length;
    entries.lossCoefficients = w.lossCoefficients;
    entries.temperature = w.temperature;
    entries.roughness = w.roughness;
    entries.velocityLimit = "1";
    entries.lossLimit = "100";
    entries.units = w.units;
    const EntryCheck check = CheckEntries(entries);
    ASSERT_FALSE(check.problem.has_value());

    const PipeSeries& series = AllPipeSeries()[w.series];
    const RunResult r = CalculateRun(check.input, WaterAt(check.input.temperature), series.sizes[w.size].inside);
    EXPECT_TRUE(near(r.insideDiameter, w.insideDiameter));
    EXPECT_TRUE(near(r.water.density, w.density));
    EXPECT_TRUE(near(r.water.viscosity, w.viscosity));
    EXPECT_TRUE(near(r.velocity, w.velocity));
    EXPECT_TRUE(near(r.reynolds, w.reynolds));
    EXPECT_TRUE(near(r.frictionFactor, w.frictionFactor));
    EXPECT_TRUE(near(r.lossPerLength, w.lossPerLength));
    EXPECT_TRUE(near(r.runLoss, w.runLoss));
    EXPECT_TRUE(near(r.head, w.head));
    EXPECT_EQ(r.regime, w.regime);

    const RunTexts t = ResultTexts(r, w.units, w.separator);
    EXPECT_EQ(t.insideDiameter, w.diameterText);
    EXPECT_EQ(t.velocity, w.velocityText);
    EXPECT_EQ(t.reynolds, w.reynoldsText);
    EXPECT_EQ(t.frictionFactor, w.frictionText);
    EXPECT_EQ(t.lossPerLength, w.lossText);
    EXPECT_EQ(t.runLoss, w.runLossText);
    EXPECT_EQ(t.head, w.headText);
}

INSTANTIATE_TEST_SUITE_P(PerSeries, WorkedExample, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkedExample, EverySeriesHasOne)
{
    std::vector<bool> covered(AllPipeSeries().size());
    for (const Worked& w : kWorked)
        covered.at(w.series) = true;
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_TRUE(covered[i]) << AllPipeSeries()[i].name;
}

// The EN 10255 run above, 2 m³/h at 70 °C, through DN 25, 32 and 40
// (worked as above): DN 25 v = 0.949 m/s, R = 404.9 Pa/m; DN 32 v = 0.546 m/s,
// R = 100.5 Pa/m; DN 40 v = 0.403 m/s, R = 47.2 Pa/m.
TEST(SmallestSize, FirstSizeWithinBothLimits)
{
    const PipeSeries& steel = AllPipeSeries()[SteelEn10255];
    RunInput in;
    in.flow = 2.0 / 3600;
    in.length = 30;
    in.lossCoefficients = 5;
    in.temperature = 70;
    in.roughness = 0.045;
    EXPECT_EQ(SmallestSize(steel, in, kDefaultDesignLimits), 3u);   // DN 32: DN 25 loses 405 Pa/m
    EXPECT_EQ(SmallestSize(steel, in, {1.5, 405}), 2u);             // DN 25 once 405 Pa/m is allowed
    EXPECT_EQ(SmallestSize(steel, in, {0.5, 250}), 4u);             // DN 40: DN 32 runs at 0.546 m/s
    EXPECT_EQ(SmallestSize(steel, in, {1e-4, 250}), std::nullopt);  // no size is that slow
    in.flow = 0;
    EXPECT_EQ(SmallestSize(steel, in, {0, 0}), 0u);                 // no flow: the smallest size
}

} // namespace
