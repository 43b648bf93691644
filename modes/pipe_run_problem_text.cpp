// The status line's words for a wrong entry: which entry, and what it takes.
#include "modes/pipe_run_calculation.h"

#include "hydraulics/decimal_text.h"
#include "hydraulics/water.h"
#include "modes/pipe_run_units.h"

#include <cmath>

namespace {

// The noun each entry takes in the messages; a value outside the listed entries gets an empty
// name.
std::string_view entryName(RunEntry entry)
{
    switch (entry) {
    case RunEntry::Flow:
        return "flow";
    case RunEntry::Length:
        return "length";
    case RunEntry::LossCoefficients:
        return "fittings' \u03a3K";
    case RunEntry::Temperature:
        return "water temperature";
    case RunEntry::Roughness:
        return "roughness";
    case RunEntry::VelocityLimit:
        return "velocity limit";
    case RunEntry::LossLimit:
        return "loss limit";
    }
    return {};
}

// Which way boundText moves a rounded bound that the entry rejects: Up for a lower bound and Down
// for an upper one, so each step goes into the range.
enum class Inward { Down, Up };

// A bound in the entry's unit to three figures, rounded into the accepted
// range: every number the message states must be one the entry accepts,
// even where the unit factor puts the exact bound a bit outside.
std::string boundText(double bound, Inward inward, RunEntry entry, UnitSystem units, FlowUnit flowUnit,
                      char separator)
{
    // Zero has no logarithm, so it is written directly.
    if (bound == 0)
        return "0";
    // step is one unit in the third significant figure: for 1234.5, log10 gives 3.09, floor gives
    // 3 and step is 10, so the bound rounds to 1230.
    const double step = std::pow(10.0, std::floor(std::log10(std::fabs(bound))) - 2);
    double rounded = std::round(bound / step) * step;
    std::string text = EntryText(rounded, separator);
    // CheckEntry reports a problem for a rejected text. Each try moves the number one step inward,
    // at most three times, and the last text is returned whether or not it was accepted.
    for (int tries = 0; tries < 3 && CheckEntry(entry, text, units, separator, flowUnit); ++tries) {
        rounded += inward == Inward::Up ? step : -step;
        text = EntryText(rounded, separator);
    }
    return text;
}

std::string rangeText(RunEntry entry, UnitSystem units, FlowUnit flowUnit, char separator)
{
    const bool us = units == UnitSystem::Us;
    // Entries with no lower bound of their own keep 0, which boundText writes as "0".
    double least = 0;
    double most = 0;
    switch (entry) {
    case RunEntry::Flow:
        least = FlowIn(flowUnit, kLeastFlow);
        most = FlowIn(flowUnit, kMostFlow);
        break;
    case RunEntry::Length:
        most = us ? FeetFromMetres(kMostLength) : kMostLength;
        break;
    case RunEntry::LossCoefficients:
        most = kMostLossCoefficients;
        break;
    case RunEntry::Temperature:
        least = us ? FahrenheitFromCelsius(kWaterLowestTemperature) : kWaterLowestTemperature;
        most = us ? FahrenheitFromCelsius(kWaterHighestTemperature) : kWaterHighestTemperature;
        break;
    case RunEntry::Roughness:
        most = us ? InchesFromMillimetres(kMostRoughness) : kMostRoughness;
        break;
    case RunEntry::VelocityLimit:
        most = us ? FeetPerSecondFromMetresPerSecond(kMostVelocityLimit) : kMostVelocityLimit;
        break;
    case RunEntry::LossLimit:
        // The US loss limit has its own constant rather than a conversion of the SI bound, because
        // its unit differs from pascals per metre by the water's density.
        most = us ? kMostLossLimitFeetPer100Feet : kMostLossLimit;
        break;
    }
    std::string text = boundText(least, Inward::Up, entry, units, flowUnit, separator) + " to " +
                       boundText(most, Inward::Down, entry, units, flowUnit, separator);
    if (entry == RunEntry::Flow) // 0 itself is allowed: no flow
        text = "0 or " + text;
    const std::string_view unit = EntryUnitSymbol(entry, units, flowUnit);
    if (!unit.empty())
        text += " " + std::string(unit);
    return text;
}

} // namespace

std::string ProblemText(const EntryProblem& problem, UnitSystem units, FlowUnit flowUnit, char separator)
{
    // For example, an OutOfRange length in SI reads "The length must be 0 to <most> m", with the
    // range built by rangeText.
    const std::string name(entryName(problem.entry));
    switch (problem.fault) {
    case EntryFault::Empty:
        return "Enter the " + name;
    case EntryFault::NotANumber:
        return "The " + name + " must be a number";
    case EntryFault::BelowZero:
        return "The " + name + " cannot be below 0";
    case EntryFault::OutOfRange:
        return "The " + name + " must be " + rangeText(problem.entry, units, flowUnit, separator);
    }
    return {};
}
