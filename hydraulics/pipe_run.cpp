/*
 * Computes the flow through one inside diameter, and picks the smallest size of a series that
 * keeps within the design limits; SmallestSize calls CalculateRun once per size with the same
 * water.
 */
#include "hydraulics/pipe_run.h"

#include "hydraulics/pipe_series.h"
#include "hydraulics/units.h"

#include <numbers>

RunResult CalculateRun(const RunInput& input, const WaterProperties& water, double insideDiameter)
{
    RunResult r;
    r.insideDiameter = insideDiameter;
    r.water = water;
    // The diameter arrives in mm, and metres are needed for the area and the Reynolds number,
    // while ε/D below uses mm on both sides: 0.002 m³/s in 50 mm gives v ≈ 1.02 m/s.
    const double d = insideDiameter / 1000; // m
    r.velocity = input.flow / (std::numbers::pi * d * d / 4);
    r.reynolds = water.density * r.velocity * d / water.viscosity;
    r.regime = RegimeOf(r.reynolds);
    r.frictionFactor = DarcyFrictionFactor(r.reynolds, input.roughness / insideDiameter);
    const double dynamicPressure = water.density * r.velocity * r.velocity / 2; // Pa
    r.lossPerLength = r.frictionFactor / d * dynamicPressure;
    const double runLoss = r.lossPerLength * input.length + input.lossCoefficients * dynamicPressure; // Pa
    r.runLoss = runLoss / 1000;
    r.head = runLoss / (water.density * kStandardGravity);
    return r;
}

std::optional<std::size_t> SmallestSize(const PipeSeries& series, const RunInput& input, const DesignLimits& limits)
{
    // The water depends only on the temperature, so it is found once; sizes are tried smallest
    // first, so the first fit is the smallest.
    const WaterProperties water = WaterAt(input.temperature);
    for (std::size_t i = 0; i < series.sizes.size(); ++i) {
        const RunResult r = CalculateRun(input, water, series.sizes[i].inside);
        if (r.velocity <= limits.velocity && r.lossPerLength <= limits.lossPerLength)
            return i;
    }
    return std::nullopt;
}
