/*
 * Computes flow, velocity and inside diameter from one another with the two fixed factors,
 * converts between l/min and m³/h, and maps an inside diameter to a DN_SERIES index through a
 * table of thresholds.
 */
#include "core/pipe_flow.h"

#include <cmath>

namespace {

// Midpoints between neighbouring labels; the last lies 25 mm above DN 300.
constexpr std::array<double, DN_SERIES.size()> kThresholds = {
    17.5, 22.5, 28.5, 36, 45, 57.5, 72.5, 90, 112.5, 137.5, 175, 225, 275, 325,
};

} // namespace

double FlowLitresPerMinute(double velocity, double diameter)
{
    return velocity * diameter * diameter / kLitresPerMinuteFactor;
}

double FlowCubicMetresPerHour(double velocity, double diameter)
{
    return velocity * diameter * diameter / kCubicMetresPerHourFactor;
}

double VelocityFrom(double litresPerMinute, double diameter)
{
    if (diameter == 0.0)
        return 0.0;
    return litresPerMinute / (diameter * diameter) * kLitresPerMinuteFactor;
}

double InsideDiameter(double litresPerMinute, double velocity)
{
    return std::sqrt(litresPerMinute / velocity * kLitresPerMinuteFactor);
}

double LitresPerMinuteToCubicMetresPerHour(double litresPerMinute) { return litresPerMinute * 60 / 1000; }

double CubicMetresPerHourToLitresPerMinute(double cubicMetresPerHour) { return cubicMetresPerHour / 6 * 100; }

std::optional<int> NominalIndex(double insideDiameter)
{
    // A linear search up the ascending thresholds: 22.5 gives 1 ("20") and 22.6 gives 2. NaN fails
    // every comparison and falls through to none.
    for (std::size_t i = 0; i < kThresholds.size(); ++i)
        if (insideDiameter <= kThresholds[i])
            return static_cast<int>(i);
    return std::nullopt;
}
