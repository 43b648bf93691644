#include "hydraulics/entry_check.h"

#include "core/float_text.h"

#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `text` is exactly -?digits[.digits][e[+-]digits], with a digit on
// at least one side of the point. fast_float would also take "inf" and "nan".
bool isDecimalNumber(std::string_view text)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == text.size();
}

struct Reading {
    double value = 0;
    std::optional<EntryFault> fault;
};

// The number in an entry text, "," read as ".", a leading "+" allowed.
Reading readNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {0, EntryFault::Empty};
    std::string number(text);
    for (char& c : number)
        if (c == ',')
            c = '.';
    if (number.front() == '+' && number.size() > 1 && number[1] != '-')
        number.erase(0, 1);
    if (!isDecimalNumber(number))
        return {0, EntryFault::NotANumber};
    const std::optional<double> value = ReadDouble(number);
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
Reading readEntry(RunEntry entry, std::string_view text, UnitSystem units, FlowUnit flowUnit)
{
    Reading r = readNumber(text);
    if (r.fault)
        return r;
    const bool us = units == UnitSystem::Us;
    switch (entry) {
    case RunEntry::Flow:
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
        r.fault = fromZero(r.value, us ? kMostLossLimitFeetPer100Feet : kMostLossLimit);
        break;
    }
    return r;
}

} // namespace

std::optional<double> EntryNumber(std::string_view text)
{
    const Reading r = readNumber(text);
    if (r.fault)
        return std::nullopt;
    return r.value;
}

std::optional<EntryFault> CheckEntry(RunEntry entry, std::string_view text, UnitSystem units, FlowUnit flowUnit)
{
    return readEntry(entry, text, units, flowUnit).fault;
}

EntryCheck CheckEntries(const RunEntries& entries)
{
    EntryCheck check;
    const auto read = [&](RunEntry entry, std::string_view text, double& into) {
        if (check.problem)
            return;
        const Reading r = readEntry(entry, text, entries.units, entries.flowUnit);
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
    if (!check.problem && entries.units == UnitSystem::Us)
        check.limits.lossPerLength =
            PascalsPerMetreFromFeetPer100Feet(check.limits.lossPerLength, WaterAt(check.input.temperature).density);
    return check;
}
