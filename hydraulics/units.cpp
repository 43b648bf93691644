/*
 * Plain unit conversions between the SI values the hydraulics work in and the flow units and US
 * units the window offers. Each pair is an inverse up to rounding. The loss conversions also take
 * the water's density, because they pass through head.
 */
#include "hydraulics/units.h"

// 100 L/min × 60 / 1000 = 6 m³/h.
double CubicMetresPerHourFromLitresPerMinute(double litresPerMinute) { return litresPerMinute * 60 / 1000; }
double LitresPerMinuteFromCubicMetresPerHour(double cubicMetresPerHour) { return cubicMetresPerHour * 1000 / 60; }

double CubicMetresPerSecondFrom(double flow, FlowUnit unit)
{
    switch (unit) {
    case FlowUnit::LitresPerMinute:
        // 60000 = 60 s per minute × 1000 L per m³: 120 L/min gives 0.002 m³/s.
        return flow / 60000;
    case FlowUnit::CubicMetresPerHour:
        return flow / 3600;
    case FlowUnit::UsGallonsPerMinute:
        return flow * kLitresPerUsGallon / 60000;
    }
    // Reached only by a unit outside the enumerators.
    return 0;
}

double FlowIn(FlowUnit unit, double cubicMetresPerSecond)
{
    switch (unit) {
    case FlowUnit::LitresPerMinute:
        return cubicMetresPerSecond * 60000;
    case FlowUnit::CubicMetresPerHour:
        return cubicMetresPerSecond * 3600;
    case FlowUnit::UsGallonsPerMinute:
        return cubicMetresPerSecond * 60000 / kLitresPerUsGallon;
    }
    return 0;
}

double FeetPerSecondFromMetresPerSecond(double metresPerSecond) { return metresPerSecond / kMetresPerFoot; }
double MetresPerSecondFromFeetPerSecond(double feetPerSecond) { return feetPerSecond * kMetresPerFoot; }
double InchesFromMillimetres(double millimetres) { return millimetres / kMillimetresPerInch; }
double MillimetresFromInches(double inches) { return inches * kMillimetresPerInch; }
double FeetFromMetres(double metres) { return metres / kMetresPerFoot; }
double MetresFromFeet(double feet) { return feet * kMetresPerFoot; }
double PsiFromKilopascals(double kilopascals) { return kilopascals * 1000 / kPascalsPerPsi; }
double KilopascalsFromPsi(double psi) { return psi * kPascalsPerPsi / 1000; }
double FahrenheitFromCelsius(double celsius) { return celsius * 9 / 5 + 32; }
// 302 °F gives (302 - 32) × 5 / 9 = 150 °C, the top of the accepted range.
double CelsiusFromFahrenheit(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

double PoundsPerCubicFootFromKilogramsPerCubicMetre(double kilogramsPerCubicMetre)
{
    return kilogramsPerCubicMetre / kKilogramsPerCubicMetreInPoundPerCubicFoot;
}

double FeetPer100FeetFromPascalsPerMetre(double pascalsPerMetre, double density)
{
    // Metres of head per metre of pipe is the same ratio as feet per foot.
    return pascalsPerMetre / (density * kStandardGravity) * 100;
}

// The inverse of the conversion above: ft per 100 ft divided by 100 is metres of head per metre,
// and times ρg that gives Pa/m, so 2.55 at 1000 kg/m³ gives about 250 Pa/m.
double PascalsPerMetreFromFeetPer100Feet(double feetPer100Feet, double density)
{
    return feetPer100Feet / 100 * (density * kStandardGravity);
}
