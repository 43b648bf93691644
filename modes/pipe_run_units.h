#pragma once

#include "hydraulics/entry_check.h"
#include "hydraulics/result_text.h"
#include "hydraulics/units.h"

#include <array>
#include <string>
#include <string_view>

// The units of the Pipe Run window's entries, as written beside them and as
// spoken, and the conversions of entry texts between units.

// The window's two flow fields, first and second. SI: l/min and m³/h, as in
// the main window. US: gpm, the unit US pump curves and fixture tables use,
// and l/min beside it rather than ft³/s (which is for rivers and ducts, not
// water pipes): the flow brought over from the main window, and pump or
// valve data given in metric, stay readable as they were entered.
std::array<FlowUnit, 2> FlowUnitsOf(UnitSystem units);

// "l/min", "m³/h", "gpm".
std::string_view FlowUnitSymbol(FlowUnit unit);
// "litres per minute", "cubic metres per hour", "US gallons per minute".
std::string_view FlowUnitWords(FlowUnit unit);

// The unit written beside an entry: "°C", "m", "mm", "m/s", "Pa/m"; "" for
// ΣK, which has none. The flow's is that of `flowUnit`.
std::string_view EntryUnitSymbol(RunEntry entry, UnitSystem units, FlowUnit flowUnit = FlowUnit::LitresPerMinute);
// The same in words, for screen readers: "degrees Celsius", "metres".
std::string_view EntryUnitWords(RunEntry entry, UnitSystem units, FlowUnit flowUnit = FlowUnit::LitresPerMinute);

// A result's unit in words: "millimetres", "feet of head per 100 feet"; "" for
// the Reynolds number and the friction factor. The symbols are UnitSymbol's
// (hydraulics/result_text.h).
std::string_view ResultUnitWords(Quantity quantity, UnitSystem units);

// A number as the program writes it into an entry: at most six significant
// figures, no trailing zeros, never an exponent; "" for a value that is not
// finite.
std::string EntryText(double value, char separator);

// The text of the other flow field when `text` is typed into the field of
// `from`: the same flow in `to` by the exact factors of units.h (l/min to m³/h
// × 60/1000). "" when `text` is not a flow the window accepts, so that the
// two fields never disagree.
std::string ConvertedFlowText(std::string_view text, FlowUnit from, FlowUnit to, char separator);

// An entry's text after a switch of the unit system, the same quantity in the
// new units; a text that is not an accepted value is kept as typed. The loss
// limit's two units differ by the water's density: `temperatureText` is the
// temperature entry in `from`'s units, 20 °C when it is not accepted.
std::string ConvertedEntryText(RunEntry entry, std::string_view text, UnitSystem from, UnitSystem to,
                               std::string_view temperatureText, char separator);
