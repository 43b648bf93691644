#pragma once

#include "hydraulics/design_limits.h"
#include "hydraulics/friction.h"
#include "hydraulics/water.h"

#include <cstddef>
#include <optional>

struct PipeSeries;

// One straight run of pipe carrying water: its friction loss per metre, the
// loss of the whole run with its fittings, and the head that loss is.

// The entries of a run in SI, as CheckEntries (entry_check.h) gives them.
struct RunInput {
    double flow = 0;             // m³/s
    double length = 0;           // m
    double lossCoefficients = 0; // ΣK of the run's fittings
    double temperature = 20;     // °C
    double roughness = 0;        // absolute roughness, mm
};

struct RunResult {
    double insideDiameter = 0; // mm
    WaterProperties water;
    double velocity = 0;       // mean velocity, m/s
    double reynolds = 0;
    double frictionFactor = 0; // Darcy; 0 when nothing flows
    FlowRegime regime = FlowRegime::NoFlow;
    double lossPerLength = 0;  // R = f / d · ρv²/2, Pa/m
    double runLoss = 0;        // Δp = R · L + ΣK · ρv²/2, kPa
    double head = 0;           // Δp / (ρ g), m
};

// The run through a pipe of `insideDiameter` mm (> 0) with `water` (the
// properties at input.temperature, WaterAt). Every field is finite for
// inputs CheckEntries accepts.
RunResult CalculateRun(const RunInput& input, const WaterProperties& water, double insideDiameter);

// The index of the smallest size of `series` whose velocity and loss per
// metre are both within `limits` (equal counts as within); none if no size is.
std::optional<std::size_t> SmallestSize(const PipeSeries& series, const RunInput& input, const DesignLimits& limits);
