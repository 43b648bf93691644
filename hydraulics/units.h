#pragma once

// Units of the pipe-run window: SI, and US customary where a US engineer
// expects them. The calculation works in SI base units (m³/s, m, Pa, °C for
// temperature and mm for diameters and roughness); these convert at the edge.

enum class UnitSystem {
    Si, // m/s, mm, Pa/m, kPa, m, °C, kg/m³, mPa·s
    Us, // ft/s, in, ft of head per 100 ft, psi, ft, °F, lb/ft³, cP
};

enum class FlowUnit {
    LitresPerMinute,
    CubicMetresPerHour,
    UsGallonsPerMinute,
};

// Exact definitions: standard gravity (3rd CGPM, 1901), the international
// foot, inch and pound (1959) and the US gallon of 231 cubic inches.
inline constexpr double kStandardGravity = 9.80665;      // m/s²
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kLitresPerUsGallon = 3.785411784;
inline constexpr double kKilogramsPerPound = 0.45359237;
// A pound-force per square inch: 0.45359237 kg × 9.80665 m/s² / (0.0254 m)².
inline constexpr double kPascalsPerPsi = kKilogramsPerPound * kStandardGravity / (0.0254 * 0.0254);
// A pound per cubic foot in kg/m³.
inline constexpr double kKilogramsPerCubicMetreInPoundPerCubicFoot =
    kKilogramsPerPound / (kMetresPerFoot * kMetresPerFoot * kMetresPerFoot);

// l/min and m³/h by the exact factor 60/1000, as the main window converts its
// typed flows (core/pipe_flow.h), though it goes back as / 6 × 100, which can
// differ in the last bit. Its rounded factors, 21.221 and 353.677, are those
// between v·d² and each flow unit, so its Flow mode's two results stand at
// 16.6664 to one rather than 1000/60.
double CubicMetresPerHourFromLitresPerMinute(double litresPerMinute); // × 60 / 1000
double LitresPerMinuteFromCubicMetresPerHour(double cubicMetresPerHour); // × 1000 / 60

// A flow in `unit` as m³/s, and back.
double CubicMetresPerSecondFrom(double flow, FlowUnit unit);
double FlowIn(FlowUnit unit, double cubicMetresPerSecond);

double FeetPerSecondFromMetresPerSecond(double metresPerSecond);
double MetresPerSecondFromFeetPerSecond(double feetPerSecond);
double InchesFromMillimetres(double millimetres);
double MillimetresFromInches(double inches);
double FeetFromMetres(double metres);
double MetresFromFeet(double feet);
double PsiFromKilopascals(double kilopascals);
double KilopascalsFromPsi(double psi);
double FahrenheitFromCelsius(double celsius);
double CelsiusFromFahrenheit(double fahrenheit);
double PoundsPerCubicFootFromKilogramsPerCubicMetre(double kilogramsPerCubicMetre);

// A loss per length in Pa/m as feet of head of the water (of `density`,
// kg/m³) lost per 100 ft of pipe, R / (ρ g) × 100, and back.
double FeetPer100FeetFromPascalsPerMetre(double pascalsPerMetre, double density);
double PascalsPerMetreFromFeetPer100Feet(double feetPer100Feet, double density);
