#pragma once

// The limits a size must keep to for the smallest-size search, and where the
// usual ones come from. The Pipe Run window's design writes the same numbers
// as its fields' first texts (window/pipe_run_design.cpp); a test holds the two alike.

struct DesignLimits {
    double velocity = 0;      // highest mean velocity, m/s
    double lossPerLength = 0; // highest friction loss per metre of pipe, Pa/m
};

// 1.5 m/s: the highest water velocity CIBSE Guide B (1986) Table B1.13 gives
// for heating and chilled-water pipes, there for sizes above 50 mm (1.0 m/s
// below, to keep small pipes quiet), as quoted in the CIBSE-based pipe-sizing
// notes "L.T.H.W. pipe sizing", https://scribd.com/doc/214508930/2.
inline constexpr double kDefaultVelocityLimit = 1.5;

// 250 Pa/m: those notes cap the loss at 300 Pa/m to keep pumps a reasonable
// size; 250 Pa/m keeps a margin below that cap and is the top of the 80-250
// Pa/m range usual for heating pipes (mathcentre, Pipe flow simulation,
// http://www.mathcentre.com.ua/en/Pipe-flow-simulation-online-free/).
inline constexpr double kDefaultLossLimit = 250;

inline constexpr DesignLimits kDefaultDesignLimits = {kDefaultVelocityLimit, kDefaultLossLimit};
