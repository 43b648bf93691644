#pragma once

// Liquid water from 0 to 150 °C, held at a fixed 0.5 MPa so that the whole
// range is liquid (water boils at 151.8 °C under 0.5 MPa): density from
// IAPWS-IF97 region 1, viscosity from the IAPWS 2008 formulation without the
// critical enhancement, which is 1 to within 1e-9 far from the critical point.

inline constexpr double kWaterPressure = 0.5;         // MPa
inline constexpr double kWaterLowestTemperature = 0;    // °C
inline constexpr double kWaterHighestTemperature = 150; // °C

struct WaterProperties {
    double density = 0;   // kg/m³
    double viscosity = 0; // dynamic, Pa·s
};

// Density in kg/m³ from IAPWS-IF97 region 1 (the Gibbs free energy of the
// liquid), at `kelvin` and `megapascals`. Valid for 273.15 K <= T <= 623.15 K
// at pressures above saturation, up to 100 MPa.
double Region1Density(double kelvin, double megapascals);

// Dynamic viscosity in Pa·s from the IAPWS 2008 formulation at `kelvin` and
// `density` (kg/m³), with the critical enhancement taken as 1.
double Iapws2008Viscosity(double kelvin, double density);

// Both at `celsius` and kWaterPressure; meaningful from 0 to 150 °C.
WaterProperties WaterAt(double celsius);
