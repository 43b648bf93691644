#pragma once

#include <array>
#include <optional>
#include <string_view>

// Pipe-flow arithmetic in double precision, in the written order of operations.
// Velocity v in m/s, diameter d in mm, flow Q in l/min and Q' in m³/h.

// Factor between v·d² (m/s × mm²) and l/min.
inline constexpr double kLitresPerMinuteFactor = 21.221;
// Factor between v·d² (m/s × mm²) and m³/h.
inline constexpr double kCubicMetresPerHourFactor = 353.677;

// The standard nominal diameters, in the order of every nominal diameter list.
inline constexpr std::array<std::string_view, 14> DN_SERIES = {
    "15", "20", "25", "32", "40", "50", "65", "80", "100", "125", "150", "200", "250", "300",
};

// Q = v × d × d / 21.221
double FlowLitresPerMinute(double velocity, double diameter);
// Q' = v × d × d / 353.677
double FlowCubicMetresPerHour(double velocity, double diameter);
// v = Q / (d × d) × 21.221, and 0 for a diameter of 0.
double VelocityFrom(double litresPerMinute, double diameter);
// d = √(Q / v × 21.221); meaningful for Q > 0 and v > 0.
double InsideDiameter(double litresPerMinute, double velocity);

double LitresPerMinuteToCubicMetresPerHour(double litresPerMinute); // x × 60 / 1000
double CubicMetresPerHourToLitresPerMinute(double cubicMetresPerHour); // x / 6 × 100

// The index into DN_SERIES of the nearest nominal diameter for an inside
// diameter: the first whose threshold the diameter does not exceed (a diameter
// on a threshold takes the smaller label). None above 325 mm or for NaN.
std::optional<int> NominalIndex(double insideDiameter);
