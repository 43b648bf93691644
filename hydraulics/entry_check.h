#pragma once

#include "hydraulics/design_limits.h"
#include "hydraulics/pipe_run.h"
#include "hydraulics/units.h"

#include <optional>
#include <string_view>

// The pipe-run window's entries read and checked as a whole, so that the
// window can empty its results and name the entry to mend in a status line.

enum class RunEntry {
    Flow,
    Length,
    LossCoefficients, // ΣK
    Temperature,
    Roughness,
    VelocityLimit,
    LossLimit,
};

enum class EntryFault {
    Empty,      // nothing but blanks
    NotANumber, // anything but one decimal number
    BelowZero,  // a flow, length, ΣK or limit below zero
    OutOfRange, // beyond what the entry accepts (see the table below)
};

struct EntryProblem {
    RunEntry entry;
    EntryFault fault;
};

// The entry texts as typed. A number is read whole, as the region writing
// `decimalMark` reads it (core/typed_number.h): blanks around it, an optional
// sign, digits with the decimal mark and perhaps thousands separators, an
// optional exponent (1e3); anything more ("12 m", "0x10", "inf"), and a
// separator that could mean either ("1,000e3" where the mark is a point), is
// NotANumber.
//
// What each accepts, in the units of `units` (and `flowUnit`):
//   flow              0, or 1e-9 up to 100 m³/s in its unit (OutOfRange beyond)
//   length            0 up to 1e6 m
//   lossCoefficients  0 up to 1e4
//   temperature       0 to 150 °C (32 to 302 °F)
//   roughness         0 to 5 mm (0 to 5/25.4 in)
//   velocityLimit     0 up to 100 m/s
//   lossLimit         0 up to 1e6 Pa/m (0 up to 1e4 ft per 100 ft)
// Below zero is BelowZero for every entry but the temperature, which is
// OutOfRange either side; a number too large or too small for a double is
// OutOfRange. These bounds keep every result finite: the flow's least positive
// value keeps 64/Re far from overflowing.
struct RunEntries {
    std::string_view flow;
    FlowUnit flowUnit = FlowUnit::LitresPerMinute;
    std::string_view length;
    std::string_view lossCoefficients;
    std::string_view temperature;
    std::string_view roughness;
    std::string_view velocityLimit;
    std::string_view lossLimit;
    UnitSystem units = UnitSystem::Si;
    char decimalMark = '.'; // the region's: ',' or '.'
};

struct EntryCheck {
    std::optional<EntryProblem> problem; // the first wrong entry in the order of RunEntry
    RunInput input;                      // in SI; meaningful only without a problem
    DesignLimits limits;                 // in SI (a US loss limit at the run's density); meaningful only without a problem
};

EntryCheck CheckEntries(const RunEntries& entries);

// The bounds of the table above in SI (m³/s, m, mm, m/s, Pa/m; the US loss
// limit in ft per 100 ft), for messages that state them.
inline constexpr double kLeastFlow = 1e-9;
inline constexpr double kMostFlow = 100;
inline constexpr double kMostLength = 1e6;
inline constexpr double kMostLossCoefficients = 1e4;
inline constexpr double kMostRoughness = 5;
inline constexpr double kMostVelocityLimit = 100;
inline constexpr double kMostLossLimit = 1e6;
inline constexpr double kMostLossLimitFeetPer100Feet = 1e4;

// The number an entry text holds, read as the checks above read it, in the
// text's own unit and without a range check; none when the text is not one
// number.
std::optional<double> EntryNumber(std::string_view text, char decimalMark);

// One entry alone, for marking each wrong entry: its fault, if any.
std::optional<EntryFault> CheckEntry(RunEntry entry, std::string_view text, UnitSystem units, char decimalMark,
                                     FlowUnit flowUnit = FlowUnit::LitresPerMinute);
