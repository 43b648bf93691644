/*
 * Gives each unit system its pair of flow units, the symbols and spoken words shown beside entries
 * and results, and the number texts the program writes into entries. The conversions parse an
 * entry only after CheckEntry has accepted it. A text that is not accepted comes back empty for
 * the other flow field, or unchanged after a unit switch. Values go from the old units to SI and
 * from SI to the new ones, and acceptedText makes sure the text it writes is itself accepted in
 * the new units.
 */
#include "modes/pipe_run_units.h"

#include "hydraulics/decimal_text.h"
#include "hydraulics/result_text.h"
#include "hydraulics/water.h"

#include <cmath>

std::array<FlowUnit, 2> FlowUnitsOf(UnitSystem units)
{
    // l/min belongs to both pairs, which lets a unit switch carry that field's text across
    // unchanged.
    if (units == UnitSystem::Us)
        return {FlowUnit::UsGallonsPerMinute, FlowUnit::LitresPerMinute};
    return {FlowUnit::LitresPerMinute, FlowUnit::CubicMetresPerHour};
}

std::string_view FlowUnitSymbol(FlowUnit unit)
{
    switch (unit) {
    case FlowUnit::LitresPerMinute:
        return "l/min";
    case FlowUnit::CubicMetresPerHour:
        return "m\u00b3/h";
    case FlowUnit::UsGallonsPerMinute:
        return "gpm";
    }
    return {};
}

std::string_view FlowUnitWords(FlowUnit unit)
{
    switch (unit) {
    case FlowUnit::LitresPerMinute:
        return "litres per minute";
    case FlowUnit::CubicMetresPerHour:
        return "cubic metres per hour";
    case FlowUnit::UsGallonsPerMinute:
        return "US gallons per minute";
    }
    return {};
}

std::string_view EntryUnitSymbol(RunEntry entry, UnitSystem units, FlowUnit flowUnit)
{
    const bool us = units == UnitSystem::Us;
    switch (entry) {
    case RunEntry::Flow:
        return FlowUnitSymbol(flowUnit);
    case RunEntry::Length:
        return us ? "ft" : "m";
    case RunEntry::LossCoefficients:
        return "";
    case RunEntry::Temperature:
        return us ? "\u00b0F" : "\u00b0C";
    case RunEntry::Roughness:
        // Roughness uses the inside diameter's unit, so it changes with the unit system just as
        // the diameter does.
        return UnitSymbol(Quantity::InsideDiameter, units);
    case RunEntry::VelocityLimit:
        return UnitSymbol(Quantity::Velocity, units);
    case RunEntry::LossLimit:
        return UnitSymbol(Quantity::LossPerLength, units);
    }
    return {};
}

std::string_view EntryUnitWords(RunEntry entry, UnitSystem units, FlowUnit flowUnit)
{
    const bool us = units == UnitSystem::Us;
    switch (entry) {
    case RunEntry::Flow:
        return FlowUnitWords(flowUnit);
    case RunEntry::Length:
        return us ? "feet" : "metres";
    case RunEntry::LossCoefficients:
        return "";
    case RunEntry::Temperature:
        return us ? "degrees Fahrenheit" : "degrees Celsius";
    case RunEntry::Roughness:
        return ResultUnitWords(Quantity::InsideDiameter, units);
    case RunEntry::VelocityLimit:
        return ResultUnitWords(Quantity::Velocity, units);
    case RunEntry::LossLimit:
        return ResultUnitWords(Quantity::LossPerLength, units);
    }
    return {};
}

std::string_view ResultUnitWords(Quantity quantity, UnitSystem units)
{
    const bool us = units == UnitSystem::Us;
    switch (quantity) {
    case Quantity::InsideDiameter:
        return us ? "inches" : "millimetres";
    case Quantity::Velocity:
        return us ? "feet per second" : "metres per second";
    case Quantity::Reynolds:
    case Quantity::FrictionFactor:
        return "";
    case Quantity::LossPerLength:
        return us ? "feet of head per 100 feet" : "pascals per metre";
    case Quantity::RunLoss:
        return us ? "pounds per square inch" : "kilopascals";
    case Quantity::Head:
        return us ? "feet" : "metres";
    case Quantity::Density:
        return us ? "pounds per cubic foot" : "kilograms per cubic metre";
    case Quantity::Viscosity:
        return us ? "centipoise" : "millipascal seconds";
    }
    return {};
}

std::string EntryText(double value, char separator)
{
    std::string text = SignificantText(value, 6, separator);
    // Trailing zeros are dropped only after a decimal mark: "1.500" becomes "1.5", "2.000" becomes
    // "2" with the mark dropped too, and "1000" is left whole.
    const auto point = text.find_first_of(".,");
    if (point == std::string::npos)
        return text;
    const auto last = text.find_last_not_of('0');
    text.erase(last == point ? point : last + 1);
    return text;
}

std::string ConvertedFlowText(std::string_view text, FlowUnit from, FlowUnit to, char separator)
{
    // CheckEntry reports a problem for a flow it does not accept; when it reports none,
    // EntryNumber is known to hold a number.
    if (CheckEntry(RunEntry::Flow, text, UnitSystem::Si, separator, from))
        return {};
    const double flow = *EntryNumber(text, separator);
    // The l/min and m³/h pair uses its direct factor, so 90 l/min gives 5.4 m³/h. Every other pair
    // goes through cubic metres per second.
    if (from == FlowUnit::LitresPerMinute && to == FlowUnit::CubicMetresPerHour)
        return EntryText(CubicMetresPerHourFromLitresPerMinute(flow), separator);
    if (from == FlowUnit::CubicMetresPerHour && to == FlowUnit::LitresPerMinute)
        return EntryText(LitresPerMinuteFromCubicMetresPerHour(flow), separator);
    return EntryText(FlowIn(to, CubicMetresPerSecondFrom(flow, from)), separator);
}

namespace {

// A value of `entry` in `units` as SI (°C, m, mm, m/s; the loss limit stays as it is).
double toSi(RunEntry entry, double value, UnitSystem units)
{
    if (units == UnitSystem::Si)
        return value;
    switch (entry) {
    case RunEntry::Length:
        return MetresFromFeet(value);
    case RunEntry::Temperature:
        return CelsiusFromFahrenheit(value);
    case RunEntry::Roughness:
        return MillimetresFromInches(value);
    case RunEntry::VelocityLimit:
        return MetresPerSecondFromFeetPerSecond(value);
    // Flow, ΣK and the loss limit pass through unchanged. The loss limit's conversion needs the
    // water density and is done in ConvertedEntryText.
    default:
        return value;
    }
}

double fromSi(RunEntry entry, double value, UnitSystem units)
{
    // Mirrors toSi case by case for the way back from SI.
    if (units == UnitSystem::Si)
        return value;
    switch (entry) {
    case RunEntry::Length:
        return FeetFromMetres(value);
    case RunEntry::Temperature:
        return FahrenheitFromCelsius(value);
    case RunEntry::Roughness:
        return InchesFromMillimetres(value);
    case RunEntry::VelocityLimit:
        return FeetPerSecondFromMetresPerSecond(value);
    default:
        return value;
    }
}

// The text of `value` for an entry that must accept it: six figures where
// they are enough; where six figures round over the entry's bound (1e6 m is
// 3280839.895 ft, six figures 3280840), six figures one step toward zero
// (3280830); else every digit, else the nearest doubles toward zero (the
// upper bounds lie above zero, and a lower bound of 0 is exact in every
// unit; only a bound met to the last bit needs this).
std::string acceptedText(RunEntry entry, double value, UnitSystem units, char separator)
{
    std::string text = EntryText(value, separator);
    // The six-figure text is kept whenever CheckEntry accepts it.
    if (!CheckEntry(entry, text, units, separator))
        return text;
    if (value != 0) {
        // figure is one unit in the sixth significant figure, which is 10 for a value between 1e6
        // and 1e7; copysign takes it off toward zero for either sign.
        const double figure = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 5);
        text = EntryText(value - std::copysign(figure, value), separator);
        if (!CheckEntry(entry, text, units, separator))
            return text;
    }
    // As a last resort, ExactText writes every digit, and up to eight nextafter steps toward zero
    // are tried. After the eighth step the last text is returned, even if it was rejected.
    for (int step = 0; step < 8; ++step) {
        text = ExactText(value, 0, separator);
        if (!CheckEntry(entry, text, units, separator))
            break;
        value = std::nextafter(value, 0.0);
    }
    return text;
}

} // namespace

std::string ConvertedEntryText(RunEntry entry, std::string_view text, UnitSystem from, UnitSystem to,
                               std::string_view temperatureText, char separator)
{
    // Flow and ΣK are not converted here: ΣK has no unit, and the flow fields are converted with
    // ConvertedFlowText. A rejected text is kept as typed.
    if (from == to || entry == RunEntry::Flow || entry == RunEntry::LossCoefficients ||
        CheckEntry(entry, text, from, separator))
        return std::string(text);
    const double value = *EntryNumber(text, separator);
    if (entry != RunEntry::LossLimit)
        return acceptedText(entry, fromSi(entry, toSi(entry, value, from), to), to, separator);
    // The density comes from WaterAt at the temperature entry turned into °C. The starting value
    // of 20 is used when that entry is rejected, so a temperature that cannot be read never blocks
    // the loss limit's conversion.
    double celsius = 20;
    if (!CheckEntry(RunEntry::Temperature, temperatureText, from, separator))
        celsius = toSi(RunEntry::Temperature, *EntryNumber(temperatureText, separator), from);
    const double density = WaterAt(celsius).density;
    // The target system picks the factor: converting to US turns Pa/m into feet of head per 100
    // feet at that density, and converting to SI does the reverse.
    const double converted = to == UnitSystem::Us ? FeetPer100FeetFromPascalsPerMetre(value, density)
                                                  : PascalsPerMetreFromFeetPer100Feet(value, density);
    return acceptedText(entry, converted, to, separator);
}
