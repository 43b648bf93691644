/*
 * Formats a RunResult's SI values as display texts. Each quantity has a function that chooses its
 * unit, conversion and rounding, and fixedIn shares the common pattern of converting only for US
 * units, with decimals set per system. ResultTexts calls every one of them for a whole result, and
 * UnitSymbol supplies the matching unit names.
 */
#include "hydraulics/result_text.h"

#include "hydraulics/decimal_text.h"
#include "hydraulics/pipe_run.h"

std::string_view UnitSymbol(Quantity quantity, UnitSystem units)
{
    const bool us = units == UnitSystem::Us;
    switch (quantity) {
    case Quantity::InsideDiameter:
        return us ? "in" : "mm";
    case Quantity::Velocity:
        return us ? "ft/s" : "m/s";
    case Quantity::Reynolds:
    case Quantity::FrictionFactor:
        return "";
    case Quantity::LossPerLength:
        return us ? "ft/100 ft" : "Pa/m";
    case Quantity::RunLoss:
        return us ? "psi" : "kPa";
    case Quantity::Head:
        return us ? "ft" : "m";
    case Quantity::Density:
        return us ? "lb/ft\u00b3" : "kg/m\u00b3";
    case Quantity::Viscosity:
        return us ? "cP" : "mPa\u00b7s";
    }
    // Reached only by a quantity outside the enumerators.
    return "";
}

namespace {

// The SI value to `siDecimals`, or to `usDecimals` once `toUs` has converted it.
std::string fixedIn(UnitSystem units, double si, double (*toUs)(double), int siDecimals, int usDecimals,
                    char separator)
{
    if (units == UnitSystem::Us)
        return FixedText(toUs(si), usDecimals, separator);
    return FixedText(si, siDecimals, separator);
}

} // namespace

std::string InsideDiameterText(double millimetres, UnitSystem units, char separator)
{
    // One decimal of a millimetre, three of an inch: a 52.5 mm bore gives "52.5", or 52.5 / 25.4 =
    // 2.0669 → "2.067".
    return fixedIn(units, millimetres, InchesFromMillimetres, 1, 3, separator);
}

std::string VelocityText(double metresPerSecond, UnitSystem units, char separator)
{
    return fixedIn(units, metresPerSecond, FeetPerSecondFromMetresPerSecond, 2, 2, separator);
}

// Three significant figures, with the whole number written out: Re 50828 gives "50800".
std::string ReynoldsText(double reynolds, char separator) { return SignificantText(reynolds, 3, separator); }

std::string FrictionFactorText(double frictionFactor, char separator)
{
    return SignificantText(frictionFactor, 3, separator);
}

std::string LossPerLengthText(double pascalsPerMetre, double density, UnitSystem units, char separator)
{
    // Not through fixedIn, because the US conversion needs the water's density as well as the
    // value.
    if (units == UnitSystem::Us)
        return FixedText(FeetPer100FeetFromPascalsPerMetre(pascalsPerMetre, density), 2, separator);
    return FixedText(pascalsPerMetre, 0, separator);
}

std::string RunLossText(double kilopascals, UnitSystem units, char separator)
{
    return fixedIn(units, kilopascals, PsiFromKilopascals, 2, 2, separator);
}

std::string HeadText(double metres, UnitSystem units, char separator)
{
    return fixedIn(units, metres, FeetFromMetres, 2, 2, separator);
}

std::string DensityText(double kilogramsPerCubicMetre, UnitSystem units, char separator)
{
    return fixedIn(units, kilogramsPerCubicMetre, PoundsPerCubicFootFromKilogramsPerCubicMetre, 1, 2, separator);
}

// The viscosity arrives in Pa·s, and ×1000 gives mPa·s: 0.001002 → "1.00", the same text in either
// unit system.
std::string ViscosityText(double pascalSeconds, char separator)
{
    // mPa·s and cP are the same number.
    return SignificantText(pascalSeconds * 1000, 3, separator);
}

RunTexts ResultTexts(const RunResult& result, UnitSystem units, char separator)
{
    // The loss per length is converted with the result's own water density, so the US text matches
    // the water the loss was computed for.
    return {
        .insideDiameter = InsideDiameterText(result.insideDiameter, units, separator),
        .velocity = VelocityText(result.velocity, units, separator),
        .reynolds = ReynoldsText(result.reynolds, separator),
        .frictionFactor = FrictionFactorText(result.frictionFactor, separator),
        .lossPerLength = LossPerLengthText(result.lossPerLength, result.water.density, units, separator),
        .runLoss = RunLossText(result.runLoss, units, separator),
        .head = HeadText(result.head, units, separator),
        .density = DensityText(result.water.density, units, separator),
        .viscosity = ViscosityText(result.water.viscosity, separator),
    };
}
