/*
 * Tests the pipe-flow formulas as the window shows them, after the single-precision register and
 * FormatPattern. Also tests the flow-unit conversions, NominalIndex's mapping of an inside
 * diameter to an index of DN_SERIES, and ToRegister's range.
 */
#include "core/pipe_flow.h"
#include "core/numeric_text.h"
#include "core/register.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Formula results pass through a single-precision register before they are shown.
std::string shown(double value, Pattern pattern) { return FormatPattern(*ToRegister(value), pattern, '.'); }

TEST(PipeFlow, FormulasAsShown)
{
    EXPECT_EQ(shown(FlowLitresPerMinute(1, 15), Pattern::Flow), "10.6");
    EXPECT_EQ(shown(FlowCubicMetresPerHour(1, 15), Pattern::Flow), "0.64");
    EXPECT_EQ(shown(FlowLitresPerMinute(0.5, 15), Pattern::Flow), "5.3");
    EXPECT_EQ(shown(VelocityFrom(100, 25), Pattern::Tenths), "3.4");
    // A negative flow gives a negative velocity.
    EXPECT_EQ(shown(VelocityFrom(-100, 25), Pattern::Tenths), "-3.4");
    // A zero diameter gives a velocity of exactly 0, not the result of a division by zero.
    EXPECT_EQ(VelocityFrom(100, 0), 0);
    EXPECT_EQ(shown(InsideDiameter(100, 2), Pattern::Tenths), "32.6");
    EXPECT_EQ(shown(InsideDiameter(36, 2), Pattern::Tenths), "19.5");
    EXPECT_EQ(shown(InsideDiameter(50, 2), Pattern::Tenths), "23.0");
    // The conversions are shown directly, without the register: 36 l/min is 2.16 m³/h and 3 m³/h
    // is 50 l/min.
    EXPECT_EQ(FormatPattern(LitresPerMinuteToCubicMetresPerHour(36), Pattern::Flow, '.'), "2.16");
    EXPECT_EQ(FormatPattern(CubicMetresPerHourToLitresPerMinute(3), Pattern::Flow, '.'), "50.0");
}

TEST(PipeFlow, ConversionsAreInverse)
{
    // The tolerance grows with |x|: it is 1e-9 at zero and about 1e-3 at 1e6.
    for (double x : {0.0, 1.0, 36.0, 2.16, 1e6, -7.5})
        EXPECT_NEAR(CubicMetresPerHourToLitresPerMinute(LitresPerMinuteToCubicMetresPerHour(x)), x, 1e-9 * (1 + std::fabs(x)));
}

struct ThresholdCase {
    const char* name;
    double diameter;
    int index; // -1: no label
};

class NominalIndexTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(NominalIndexTest, PicksTheNearestLabel)
{
    const auto& c = GetParam();
    const auto index = NominalIndex(c.diameter);
    if (c.index < 0) {
        EXPECT_FALSE(index.has_value());
    } else {
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(*index, c.index);
    }
}

// A diameter exactly on a threshold keeps the lower label: 17.5 gives 0, and the next double above
// it gives 1. Past the last threshold, 325, and for NaN there is no label.
INSTANTIATE_TEST_SUITE_P(
    Diameters, NominalIndexTest,
    ::testing::Values(ThresholdCase{"tiny", 0.1, 0}, ThresholdCase{"on_first_threshold", 17.5, 0},
                      ThresholdCase{"just_above_first", std::nextafter(17.5, 100.0), 1},
                      ThresholdCase{"diameter_19_5", 19.5, 1}, ThresholdCase{"diameter_23", 23.0, 2},
                      ThresholdCase{"on_28_5", 28.5, 2}, ThresholdCase{"diameter_32_6", 32.6, 3},
                      ThresholdCase{"on_36", 36, 3}, ThresholdCase{"on_45", 45, 4}, ThresholdCase{"on_57_5", 57.5, 5},
                      ThresholdCase{"on_72_5", 72.5, 6}, ThresholdCase{"on_90", 90, 7}, ThresholdCase{"on_112_5", 112.5, 8},
                      ThresholdCase{"on_137_5", 137.5, 9}, ThresholdCase{"on_175", 175, 10}, ThresholdCase{"on_225", 225, 11},
                      ThresholdCase{"on_275", 275, 12}, ThresholdCase{"on_last_threshold", 325, 13},
                      ThresholdCase{"float_just_above_last", std::nextafter(325.0f, 400.0f), -1},
                      ThresholdCase{"diameter_460", 460, -1},
                      ThresholdCase{"nan", std::numeric_limits<double>::quiet_NaN(), -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PipeFlow, SeriesLabelsMatchTheTable)
{
    // There are fourteen labels, one for each index NominalIndex returns, 0 to 13.
    ASSERT_EQ(DN_SERIES.size(), 14u);
    EXPECT_EQ(DN_SERIES[0], "15");
    EXPECT_EQ(DN_SERIES[3], "32");
    EXPECT_EQ(DN_SERIES[13], "300");
}

TEST(Register, HoldsSinglePrecisionOrNothing)
{
    // A value in float range comes back rounded to float: 0.1 gives 0.1f.
    EXPECT_EQ(ToRegister(0.1), 0.1f);
    EXPECT_EQ(ToRegister(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(ToRegister(1e-50), 0.0f); // underflow stays in range
    // Anything past float max, even the next double above it, gives no value, as do infinities and
    // NaN.
    EXPECT_FALSE(ToRegister(1e39).has_value());
    EXPECT_FALSE(ToRegister(-1e39).has_value());
    EXPECT_FALSE(ToRegister(std::nextafter(double(std::numeric_limits<float>::max()), 1e300)).has_value());
    EXPECT_FALSE(ToRegister(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(ToRegister(std::numeric_limits<double>::quiet_NaN()).has_value());
}

} // namespace
