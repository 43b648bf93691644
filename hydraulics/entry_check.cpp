/*
 * Turns the pipe-run window's entry texts into SI numbers or faults. readNumber reads one text to
 * a double, and readEntry converts it from the chosen units and checks it against its bounds.
 * CheckEntries runs readEntry over every entry in RunEntry order and stops at the first fault;
 * EntryNumber and CheckEntry expose the reading, and one entry's check, alone. The US loss limit
 * is converted last, once the run's temperature is known, because its Pa/m depend on the water's
 * density.
 */
#include "hydraulics/entry_check.h"

#include "core/float_text.h"
#include "core/typed_number.h"

#include <string>

namespace {

// One reading: `value` counts only while `fault` is empty, and every faulty path leaves it 0.
struct Reading {
    double value = 0;
    std::optional<EntryFault> fault;
};

// The number in an entry text as the region's mark reads it (core/typed_number.h).
Reading readNumber(std::string_view text, char decimalMark)
{
    // Blank text is tested first so that it reports Empty rather than NotANumber.
    if (text.find_first_not_of(" \t\n\r") == std::string_view::npos)
        return {0, EntryFault::Empty};
    const std::optional<std::string> plain = PlainNumber(text, decimalMark);
    if (!plain)
        return {0, EntryFault::NotANumber};
    const std::optional<double> value = ReadDouble(*plain);
    if (!value)
        return {0, EntryFault::OutOfRange}; // a number, but beyond double's range
    return {*value + 0.0, std::nullopt};    // + 0.0: "-0" is 0
}

// Accepted from 0 up to `most`; below zero is its own fault.
std::optional<EntryFault> fromZero(double value, double most)
{
    if (value < 0)
        return EntryFault::BelowZero;
    if (value > most)
        return EntryFault::OutOfRange;
    return std::nullopt;
}

// The entry's value in SI (the loss limit in US units stays in ft per 100 ft:
// its Pa/m depend on the water), or its fault.
Reading readEntry(RunEntry entry, std::string_view text, UnitSystem units, char decimalMark, FlowUnit flowUnit)
{
    Reading r = readNumber(text, decimalMark);
    if (r.fault)
        return r;
    const bool us = units == UnitSystem::Us;
    switch (entry) {
    case RunEntry::Flow:
        // The flow is converted to m³/s before any bound applies, so the bounds hold whatever the
        // unit: 0.00005 L/min gives 0.00005 / 60000 ≈ 8.3e-10 m³/s, below kLeastFlow, so
        // OutOfRange, while exactly 0 passes.
        r.value = CubicMetresPerSecondFrom(r.value, flowUnit);
        if (r.value < 0)
            r.fault = EntryFault::BelowZero;
        else if ((r.value > 0 && r.value < kLeastFlow) || r.value > kMostFlow)
            r.fault = EntryFault::OutOfRange;
        break;
    case RunEntry::Length:
        if (us)
            r.value = MetresFromFeet(r.value);
        r.fault = fromZero(r.value, kMostLength);
        break;
    case RunEntry::LossCoefficients:
        r.fault = fromZero(r.value, kMostLossCoefficients);
        break;
    case RunEntry::Temperature:
        if (us)
            r.value = CelsiusFromFahrenheit(r.value);
        // Written negated so that a NaN fails too; too cold and too hot are both OutOfRange, never
        // BelowZero.
        if (!(r.value >= kWaterLowestTemperature && r.value <= kWaterHighestTemperature))
            r.fault = EntryFault::OutOfRange;
        break;
    case RunEntry::Roughness:
        if (us)
            r.value = MillimetresFromInches(r.value);
        r.fault = fromZero(r.value, kMostRoughness);
        break;
    case RunEntry::VelocityLimit:
        if (us)
            r.value = MetresPerSecondFromFeetPerSecond(r.value);
        r.fault = fromZero(r.value, kMostVelocityLimit);
        break;
    case RunEntry::LossLimit:
        // A US value is still in ft per 100 ft here, so it is held to that unit's own bound.
        r.fault = fromZero(r.value, us ? kMostLossLimitFeetPer100Feet : kMostLossLimit);
        break;
    }
    return r;
}

} // namespace

std::optional<double> EntryNumber(std::string_view text, char decimalMark)
{
    const Reading r = readNumber(text, decimalMark);
    if (r.fault)
        return std::nullopt;
    return r.value;
}

std::optional<EntryFault> CheckEntry(RunEntry entry, std::string_view text, UnitSystem units, char decimalMark,
                                     FlowUnit flowUnit)
{
    return readEntry(entry, text, units, decimalMark, flowUnit).fault;
}

EntryCheck CheckEntries(const RunEntries& entries)
{
    EntryCheck check;
    // Once a problem is recorded, every later read is skipped, so `problem` names the first wrong
    // entry and the fields after it keep their defaults.
    const auto read = [&](RunEntry entry, std::string_view text, double& into) {
        if (check.problem)
            return;
        const Reading r = readEntry(entry, text, entries.units, entries.decimalMark, entries.flowUnit);
        if (r.fault)
            check.problem = EntryProblem{entry, *r.fault};
        else
            into = r.value;
    };
    read(RunEntry::Flow, entries.flow, check.input.flow);
    read(RunEntry::Length, entries.length, check.input.length);
    read(RunEntry::LossCoefficients, entries.lossCoefficients, check.input.lossCoefficients);
    read(RunEntry::Temperature, entries.temperature, check.input.temperature);
    read(RunEntry::Roughness, entries.roughness, check.input.roughness);
    read(RunEntry::VelocityLimit, entries.velocityLimit, check.limits.velocity);
    read(RunEntry::LossLimit, entries.lossLimit, check.limits.lossPerLength);
    // Needs the temperature already read in SI, which is why it runs after every read; WaterAt
    // gives the density that turns ft per 100 ft into Pa/m.
    if (!check.problem && entries.units == UnitSystem::Us)
        check.limits.lossPerLength =
            PascalsPerMetreFromFeetPer100Feet(check.limits.lossPerLength, WaterAt(check.input.temperature).density);
    return check;
}
