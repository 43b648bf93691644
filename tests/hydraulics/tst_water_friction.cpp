// Water and friction against the check values their releases publish, and
// the friction solver's guard over every input.
#include "hydraulics/friction.h"
#include "hydraulics/water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct Published {
    const char* name;
    double kelvin;
    double second; // MPa for the density, kg/m³ for the viscosity
    double value;
};

// IAPWS R7-97(2012), Table 5: specific volumes of region 1 (m³/kg), here as density.
const Published kRegion1[] = {
    {"T300_p3", 300, 3, 1 / 0.100215168e-2},
    {"T300_p80", 300, 80, 1 / 0.971180894e-3},
    {"T500_p3", 500, 3, 1 / 0.120241800e-2},
};

// IAPWS R12-08, Table 4: viscosity check values without the critical
// enhancement, μ in μPa·s.
const Published kViscosity[] = {
    {"T298_rho998", 298.15, 998, 889.735100},    {"T298_rho1200", 298.15, 1200, 1437.649467},
    {"T373_rho1000", 373.15, 1000, 307.883622},  {"T433_rho1", 433.15, 1, 14.538324},
    {"T433_rho1000", 433.15, 1000, 217.685358},  {"T873_rho1", 873.15, 1, 32.619287},
    {"T873_rho100", 873.15, 100, 35.802262},     {"T873_rho600", 873.15, 600, 77.430195},
    {"T1173_rho1", 1173.15, 1, 44.217245},       {"T1173_rho100", 1173.15, 100, 47.640433},
    {"T1173_rho400", 1173.15, 400, 64.154608},
};

class Region1 : public ::testing::TestWithParam<Published> {};
class Viscosity : public ::testing::TestWithParam<Published> {};

TEST_P(Region1, MatchesTheReleasesTable)
{
    const Published& p = GetParam();
    EXPECT_NEAR(Region1Density(p.kelvin, p.second), p.value, 1e-8 * p.value); // 9 figures published
}

TEST_P(Viscosity, MatchesTheReleasesTable)
{
    const Published& p = GetParam();
    EXPECT_NEAR(Iapws2008Viscosity(p.kelvin, p.second) * 1e6, p.value, 1e-6); // 6 decimals published
}

const auto named = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Iapws, Region1, ::testing::ValuesIn(kRegion1), named);
INSTANTIATE_TEST_SUITE_P(Iapws, Viscosity, ::testing::ValuesIn(kViscosity), named);

TEST(Water, LiquidOverTheWholeRange)
{
    // Densest near 4 °C, lighter either side; viscosity falls all the way.
    const WaterProperties cold = WaterAt(0), densest = WaterAt(4), warm = WaterAt(20), hot = WaterAt(150);
    EXPECT_GT(densest.density, cold.density);
    EXPECT_GT(densest.density, warm.density);
    EXPECT_GT(warm.density, hot.density);
    EXPECT_GT(hot.density, 900); // liquid at 150 °C under 0.5 MPa, not steam
    EXPECT_GT(cold.viscosity, warm.viscosity);
    EXPECT_GT(warm.viscosity, hot.viscosity);
}

struct RegimeCase {
    const char* name;
    double reynolds;
    FlowRegime regime;
};

class Regime : public ::testing::TestWithParam<RegimeCase> {};

TEST_P(Regime, FollowsTheReynoldsNumber) { EXPECT_EQ(RegimeOf(GetParam().reynolds), GetParam().regime); }

INSTANTIATE_TEST_SUITE_P(
    Limits, Regime,
    ::testing::Values(RegimeCase{"zero", 0, FlowRegime::NoFlow}, RegimeCase{"negative", -5, FlowRegime::NoFlow},
                      RegimeCase{"nan", std::numeric_limits<double>::quiet_NaN(), FlowRegime::NoFlow},
                      RegimeCase{"creeping", 1e-3, FlowRegime::Laminar},
                      RegimeCase{"below_2040", std::nextafter(2040.0, 0.0), FlowRegime::Laminar},
                      RegimeCase{"at_2040", 2040, FlowRegime::Transitional},
                      RegimeCase{"below_4000", std::nextafter(4000.0, 0.0), FlowRegime::Transitional},
                      RegimeCase{"at_4000", 4000, FlowRegime::Turbulent},
                      RegimeCase{"huge", 1e12, FlowRegime::Turbulent}),
    named);

TEST(Friction, LaminarIs64OverRe)
{
    EXPECT_EQ(DarcyFrictionFactor(1000, 0.01), 0.064);
    EXPECT_EQ(DarcyFrictionFactor(1, 0), 64);
    EXPECT_EQ(DarcyFrictionFactor(0, 0), 0);
}

TEST(Friction, ColebrookWorkedValues)
{
    // Clamond (2009), whose exact solution python3-fluids documents:
    // Re = 1e5, ε/D = 1e-4 gives f = 0.01851386607747165.
    EXPECT_NEAR(DarcyFrictionFactor(1e5, 1e-4), 0.01851386607747165, 1e-15);
    // At 2040 Colebrook takes over from 64/Re (0.0314), smooth pipe: 1/√f
    // iterated by hand from f = 0.02 settles at f = 0.04914.
    EXPECT_NEAR(DarcyFrictionFactor(2040, 0), 0.04914, 5e-5);
    // Fully rough, ε/D = 0.05: the Re term vanishes, 1/√f = -2 log10(0.05/3.7),
    // f = 0.07156; at Re = 1e8 Colebrook is within 1e-4 of it.
    EXPECT_NEAR(DarcyFrictionFactor(1e8, 0.05), 1 / std::pow(2 * std::log10(3.7 / 0.05), 2), 1e-4 * 0.0716);
}

// Every input gives a finite factor, and every turbulent one solves Colebrook
// to the last bits: the residual of 1/√f = -2 log10(ε/D/3.7 + 2.51/(Re √f))
// is a few units of rounding of 1/√f.
TEST(Friction, SolvedToFullPrecisionAndNeverNan)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    int turbulent = 0;
    for (double re : {-1.0, 0.0, 1e-300, 1e-12, 1.0, 2039.0, 2040.0, 3000.0, 4000.0, 1e5, 1e8, 1e12, 1e300, inf, nan})
        for (double e : {-1.0, 0.0, 1e-12, 1e-6, 1e-3, 0.05, 0.4, 1.0, 2.0, nan}) {
            const double f = DarcyFrictionFactor(re, e);
            ASSERT_TRUE(std::isfinite(f) && f >= 0) << "Re " << re << " eD " << e << " gave " << f;
            if (!(re >= kLaminarLimit) || std::isinf(re))
                continue;
            const double clamped = std::isnan(e) || e < 0 ? 0 : std::min(e, 1.0);
            const double x = 1 / std::sqrt(f);
            const double residual = x + 2 * std::log10(clamped / 3.7 + 2.51 * x / re);
            EXPECT_LE(std::fabs(residual), 8 * std::numeric_limits<double>::epsilon() * x)
                << "Re " << re << " eD " << e;
            ++turbulent;
        }
    EXPECT_GT(turbulent, 50);
}

} // namespace
