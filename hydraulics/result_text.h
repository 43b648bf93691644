#pragma once

#include "hydraulics/units.h"

#include <string>
#include <string_view>

struct RunResult;

// The pipe-run results as the window shows them: the digits an engineer can
// use, in SI or US units, with the locale's decimal separator (',' gives ",",
// anything else "."). Values come in SI as RunResult holds them; each function
// converts for US units. Texts never hold an exponent, "inf", "nan" or "-0";
// a value that is not finite gives "".
//
//   quantity          SI                      US
//   inside diameter   0.1 mm                  0.001 in
//   velocity          0.01 m/s                0.01 ft/s
//   Reynolds number   3 significant figures    (the same)
//   friction factor   3 significant figures    (the same)
//   loss per length   1 Pa/m                  0.01 ft of head per 100 ft
//   loss of the run   0.01 kPa                0.01 psi
//   head              0.01 m                  0.01 ft
//   density           0.1 kg/m³               0.01 lb/ft³
//   viscosity         3 significant, mPa·s    3 significant, cP (the same number)

enum class Quantity {
    InsideDiameter,
    Velocity,
    Reynolds,
    FrictionFactor,
    LossPerLength,
    RunLoss,
    Head,
    Density,
    Viscosity,
};

// The unit's symbol, UTF-8: "m/s", "ft/s", "Pa/m", "ft/100 ft", "mPa·s", ...;
// "" for the Reynolds number and the friction factor, which have none.
std::string_view UnitSymbol(Quantity quantity, UnitSystem units);

std::string InsideDiameterText(double millimetres, UnitSystem units, char separator);
std::string VelocityText(double metresPerSecond, UnitSystem units, char separator);
std::string ReynoldsText(double reynolds, char separator);
std::string FrictionFactorText(double frictionFactor, char separator);
// The US text is feet of head per 100 ft of the water of `density` (kg/m³).
std::string LossPerLengthText(double pascalsPerMetre, double density, UnitSystem units, char separator);
std::string RunLossText(double kilopascals, UnitSystem units, char separator);
std::string HeadText(double metres, UnitSystem units, char separator);
std::string DensityText(double kilogramsPerCubicMetre, UnitSystem units, char separator);
std::string ViscosityText(double pascalSeconds, char separator);

struct RunTexts {
    std::string insideDiameter;
    std::string velocity;
    std::string reynolds;
    std::string frictionFactor;
    std::string lossPerLength;
    std::string runLoss;
    std::string head;
    std::string density;
    std::string viscosity;
};

// Every text of one result.
RunTexts ResultTexts(const RunResult& result, UnitSystem units, char separator);
