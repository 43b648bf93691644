// Number texts and unit conversions of the pipe-run window.
#include "hydraulics/decimal_text.h"
#include "hydraulics/result_text.h"
#include "hydraulics/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Only the text cases use these, and each non-finite input is expected to give an empty text.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// The name becomes the test's name through the instantiation's lambda, so it may hold only
// letters, digits and underscores. The text is computed when the Values list is built, before any
// test runs.
struct TextCase {
    const char* name;
    std::string text;
    const char* expected;
};

class Text : public ::testing::TestWithParam<TextCase> {};

// This compares std::string with a const char*, so the characters are compared, not the pointers.
TEST_P(Text, IsWrittenSo) { EXPECT_EQ(GetParam().text, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Decimal, Text,
    ::testing::Values(
        // Rounded half away from zero on the shortest digits, as the main window rounds.
        TextCase{"fixed_half_up_on_shortest", FixedText(1.005, 2, '.'), "1.01"},
        TextCase{"fixed_exact_half", FixedText(0.125, 2, '.'), "0.13"},
        TextCase{"fixed_negative_half", FixedText(-0.005, 2, '.'), "-0.01"},
        TextCase{"fixed_no_minus_zero", FixedText(-0.004, 2, '.'), "0.00"},
        TextCase{"fixed_negative_zero", FixedText(-0.0, 1, '.'), "0.0"},
        TextCase{"fixed_whole", FixedText(2.5, 0, '.'), "3"},
        TextCase{"fixed_tiny", FixedText(1e-20, 2, '.'), "0.00"},
        TextCase{"fixed_huge_no_exponent", FixedText(1e20, 2, '.'), "100000000000000000000.00"},
        TextCase{"fixed_comma", FixedText(1234.5678, 2, ','), "1234,57"},
        TextCase{"fixed_other_separator_is_point", FixedText(0.5, 1, ';'), "0.5"},
        TextCase{"fixed_infinity", FixedText(inf, 2, '.'), ""},
        TextCase{"fixed_nan", FixedText(nan, 2, '.'), ""},
        TextCase{"significant_whole", SignificantText(123456, 3, '.'), "123000"},
        TextCase{"significant_small", SignificantText(0.0018549, 3, '.'), "0.00185"},
        TextCase{"significant_keeps_zeros", SignificantText(2.5, 3, ','), "2,50"},
        TextCase{"significant_carry_whole", SignificantText(999.5, 3, '.'), "1000"},
        TextCase{"significant_carry_fraction", SignificantText(0.09996, 3, '.'), "0.100"},
        TextCase{"significant_zero", SignificantText(0, 3, '.'), "0"},
        TextCase{"significant_very_small", SignificantText(1.234e-7, 3, '.'), "0.000000123"},
        TextCase{"significant_negative", SignificantText(-0.0012345, 3, '.'), "-0.00123"},
        TextCase{"significant_huge", SignificantText(1.23456e22, 3, '.'), "12300000000000000000000"},
        TextCase{"significant_nan", SignificantText(nan, 3, '.'), ""},
        TextCase{"exact_decimals", ExactText(76.1, 0, ','), "76,1"},
        TextCase{"exact_least_decimals", ExactText(2, 1, '.'), "2.0"},
        TextCase{"exact_whole", ExactText(108, 0, '.'), "108"},
        // The quantities, SI and US (1 in = 25.4 mm, 1 ft = 0.3048 m, 1 psi = 6.894757 kPa,
        // 1 lb/ft³ = 16.01846 kg/m³; 1 ft per 100 ft of 1000 kg/m³ water = 98.0665 Pa/m).
        TextCase{"diameter_si", InsideDiameterText(15.76, UnitSystem::Si, '.'), "15.8"},
        TextCase{"diameter_us", InsideDiameterText(25.4, UnitSystem::Us, '.'), "1.000"},
        TextCase{"velocity_si", VelocityText(1.456, UnitSystem::Si, ','), "1,46"},
        TextCase{"velocity_us", VelocityText(1, UnitSystem::Us, '.'), "3.28"},
        TextCase{"reynolds", ReynoldsText(62773.7, '.'), "62800"},
        TextCase{"friction_factor", FrictionFactorText(0.0250963, '.'), "0.0251"},
        TextCase{"loss_si", LossPerLengthText(404.5, 998, UnitSystem::Si, '.'), "405"},
        TextCase{"loss_us", LossPerLengthText(98.0665, 1000, UnitSystem::Us, '.'), "1.00"},
        TextCase{"run_loss_si", RunLossText(14.349, UnitSystem::Si, '.'), "14.35"},
        TextCase{"run_loss_us", RunLossText(6.894757293168361, UnitSystem::Us, '.'), "1.00"},
        TextCase{"head_si", HeadText(1.496, UnitSystem::Si, '.'), "1.50"},
        TextCase{"head_us", HeadText(0.3048, UnitSystem::Us, '.'), "1.00"},
        TextCase{"density_si", DensityText(998.3884, UnitSystem::Si, '.'), "998.4"},
        TextCase{"density_us", DensityText(1000, UnitSystem::Us, '.'), "62.43"},
        TextCase{"viscosity_mpa_s", ViscosityText(1.0014746e-3, '.'), "1.00"},
        TextCase{"viscosity_hot", ViscosityText(1.8261646e-4, ','), "0,183"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Reynolds number has no unit, so its symbol is the empty string. The middle dot of the
// viscosity symbol is written as a universal character name.
TEST(Units, Symbols)
{
    EXPECT_EQ(UnitSymbol(Quantity::Velocity, UnitSystem::Si), "m/s");
    EXPECT_EQ(UnitSymbol(Quantity::Velocity, UnitSystem::Us), "ft/s");
    EXPECT_EQ(UnitSymbol(Quantity::LossPerLength, UnitSystem::Us), "ft/100 ft");
    EXPECT_EQ(UnitSymbol(Quantity::RunLoss, UnitSystem::Us), "psi");
    EXPECT_EQ(UnitSymbol(Quantity::Viscosity, UnitSystem::Si), "mPa\u00b7s");
    EXPECT_EQ(UnitSymbol(Quantity::Reynolds, UnitSystem::Si), "");
}

// The value in got is computed when the Values list is built, and expected is the value worked out
// from the exact definitions.
struct Conversion {
    const char* name;
    double got;
    double expected;
};

class Converts : public ::testing::TestWithParam<Conversion> {};

// The tolerance is relative, about 4.5 machine epsilons, so only a few roundings are allowed; for
// 2.16 it is 2.16e-15.
TEST_P(Converts, ByTheExactDefinition)
{
    EXPECT_NEAR(GetParam().got, GetParam().expected, 1e-15 * std::fabs(GetParam().expected));
}

// Worked values: 36 l/min × 60 / 1000 = 2.16 m³/h, 3 m³/h × 1000 / 60 = 50 l/min, and 36 m³/h /
// 3600 = 0.01 m³/s. For temperature, 100 °C × 9/5 + 32 = 212 °F, and -40 is where both scales
// meet. For loss, 98.0665 Pa/m / (1000 kg/m³ × 9.80665) = 0.01 m/m, which is 1 ft per 100 ft, and
// 4 ft per 100 ft is 0.04 × 9806.65 = 392.266 Pa/m. For diameter, 0.785 in × 25.4 = 19.939 mm.
INSTANTIATE_TEST_SUITE_P(
    Exact, Converts,
    ::testing::Values(
        Conversion{"lpm_to_m3h", CubicMetresPerHourFromLitresPerMinute(36), 2.16},
        Conversion{"m3h_to_lpm", LitresPerMinuteFromCubicMetresPerHour(3), 50},
        Conversion{"lpm_to_m3s", CubicMetresPerSecondFrom(60, FlowUnit::LitresPerMinute), 1e-3},
        Conversion{"m3h_to_m3s", CubicMetresPerSecondFrom(36, FlowUnit::CubicMetresPerHour), 0.01},
        // A US gallon is 231 in³ = 231 × 16.387064 cm³ = 3.785411784 l.
        Conversion{"gpm_to_m3s", CubicMetresPerSecondFrom(1, FlowUnit::UsGallonsPerMinute), 3.785411784e-3 / 60},
        Conversion{"m3s_to_gpm", FlowIn(FlowUnit::UsGallonsPerMinute, 3.785411784e-3 / 60), 1},
        Conversion{"m3s_to_m3h", FlowIn(FlowUnit::CubicMetresPerHour, 0.01), 36},
        Conversion{"ft_s", FeetPerSecondFromMetresPerSecond(3.048), 10},
        Conversion{"m_s", MetresPerSecondFromFeetPerSecond(10), 3.048},
        Conversion{"inches", InchesFromMillimetres(50.8), 2},
        Conversion{"millimetres", MillimetresFromInches(0.785), 19.939},
        Conversion{"feet", FeetFromMetres(30.48), 100},
        Conversion{"metres", MetresFromFeet(100), 30.48},
        // 1 psi = 0.45359237 kg × 9.80665 m/s² / (0.0254 m)² = 6894.757293168361 Pa.
        Conversion{"psi", PsiFromKilopascals(6.894757293168361), 1},
        Conversion{"kilopascals", KilopascalsFromPsi(1), 6.894757293168361},
        Conversion{"fahrenheit", FahrenheitFromCelsius(100), 212},
        Conversion{"celsius", CelsiusFromFahrenheit(-40), -40},
        // 1 lb/ft³ = 0.45359237 kg / 0.028316846592 m³ = 16.018463373960138 kg/m³.
        Conversion{"pounds_per_cubic_foot", PoundsPerCubicFootFromKilogramsPerCubicMetre(16.018463373960138), 1},
        Conversion{"feet_per_100_feet", FeetPer100FeetFromPascalsPerMetre(98.0665, 1000), 1},
        Conversion{"pascals_per_metre", PascalsPerMetreFromFeetPer100Feet(4, 1000), 392.266}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
