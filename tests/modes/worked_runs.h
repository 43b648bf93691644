#pragma once

#include "modes/pipe_run_calculation.h"

// The runs worked out by hand in tst_pipe_run_calculation.cpp, for the tests
// that show them in other ways.

// Series indices in chooser order.
enum SeriesIndex : std::size_t { SteelEn10255, Sch40, Sch10S, CopperEn1057, CopperTypeL, PeSdr11, PeSdr17, Nominal };

// 2 m³/h of water at 70 °C through 30 m of medium steel with fittings of
// ΣK 5, limits 1.5 m/s and 250 Pa/m; `size` as the size chooser's index (3 is DN 25).
inline PipeRunEntries SteelAt70C(std::size_t size)
{
    PipeRunEntries e;
    e.series = SteelEn10255;
    e.size = size;
    e.flow = "2";
    e.flowUnit = FlowUnit::CubicMetresPerHour;
    e.temperature = "70";
    e.length = "30";
    e.lossCoefficients = "5";
    e.roughness = "0.045";
    e.velocityLimit = "1.5";
    e.lossLimit = "250";
    return e;
}

// 50 gpm at 60 °F through 100 ft of schedule 40 with ΣK 3 in US units,
// limits 5 ft/s and 4 ft/100 ft; the smallest size within the limits.
inline PipeRunEntries Sch40At60F()
{
    PipeRunEntries e;
    e.series = Sch40;
    e.units = UnitSystem::Us;
    e.flow = "50";
    e.flowUnit = FlowUnit::UsGallonsPerMinute;
    e.temperature = "60";
    e.length = "100";
    e.lossCoefficients = "3";
    e.roughness = "0.0018";
    e.velocityLimit = "5";
    e.lossLimit = "4";
    return e;
}
