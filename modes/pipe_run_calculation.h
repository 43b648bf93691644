#pragma once

#include "hydraulics/entry_check.h"
#include "hydraulics/units.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The Pipe Run window's calculation: from what the user has typed and chosen
// to every text the window shows. Bad input never throws and never yields
// inf or nan: it empties the results and names the entry to mend.

// The size chooser's first item: let the calculation pick the size.
inline constexpr std::size_t kSmallestWithinLimits = 0;

// The entries as typed and the choices as made.
struct PipeRunEntries {
    std::size_t series = 0; // index into AllPipeSeries()
    // kSmallestWithinLimits, or 1 + an index into the series' sizes; an index
    // the series does not have counts as kSmallestWithinLimits.
    std::size_t size = kSmallestWithinLimits;
    UnitSystem units = UnitSystem::Si;
    char separator = '.'; // results are written with "," when this is ',', else "."

    // The flow as the user typed it, in `flowUnit`: of the window's two flow
    // fields the one typed in last leads, the other only shows its conversion.
    std::string flow;
    FlowUnit flowUnit = FlowUnit::LitresPerMinute;
    std::string temperature;
    std::string length;
    std::string lossCoefficients;
    std::string roughness;
    std::string velocityLimit;
    std::string lossLimit;
};

// The entries in the window's order, top to bottom: a status names the first
// wrong one in this order.
inline constexpr std::array<RunEntry, 7> kPipeRunEntryOrder = {
    RunEntry::Flow,      RunEntry::Temperature,   RunEntry::Length,    RunEntry::LossCoefficients,
    RunEntry::Roughness, RunEntry::VelocityLimit, RunEntry::LossLimit,
};

// Every text of one calculation. The result texts are all "" when an entry
// is wrong; the status is never empty.
struct PipeRunOutcome {
    std::optional<EntryProblem> problem;

    std::string size;          // the size the results are for: "DN 25", "1-1/4 (DN 32)", "28 × 1.5"
    std::string outsideByWall; // "33.7 × 3.2" (mm, or in in US units)
    std::string insideDiameter;
    std::string velocity;
    std::string reynolds;
    std::string regime; // "Laminar", "Transitional", "Turbulent", "No flow"
    std::string frictionFactor;
    std::string lossPerLength; // Pa/m, or ft of head per 100 ft
    std::string runLoss;       // kPa or psi
    std::string head;          // m or ft
    std::string density;       // of the water, for the report
    std::string viscosity;
    // The smallest size within the limits, or kNoSizeWithinLimits.
    std::string smallestSize;

    // Over-limit marks of the size the results are for.
    bool velocityOverLimit = false;
    bool lossOverLimit = false;
    // The size chooser asked for the smallest size within the limits and no
    // size of the series is: the results are for the largest.
    bool noSizeWithinLimits = false;

    std::string status;
};

inline constexpr const char* kNoSizeWithinLimits = "None within the limits";

PipeRunOutcome CalculatePipeRun(const PipeRunEntries& entries);

// The status line's text for a wrong entry, naming the entry and what to do:
// "Enter the flow", "The water temperature must be 0 to 150 °C".
std::string ProblemText(const EntryProblem& problem, UnitSystem units, FlowUnit flowUnit, char separator);

// The regime as a word.
std::string RegimeText(FlowRegime regime);
