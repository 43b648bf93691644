/*
 * Helpers the modes share for showing flows: one converts between an l/min field and an m³/h field
 * according to which one has the focus, and the other turns a register into text.
 */
#include "modes/flow_units.h"

#include "core/pipe_flow.h"
#include "window/controls.h"

void ConvertFlowUnits(EntryField& litresPerMinute, EntryField& cubicMetresPerHour, const std::int16_t& focusLitres,
                      const std::int16_t& focusCubicMetres, char separator)
{
    // Conversions are shown from double precision; a non-finite one shows as "".
    if (focusLitres == 1)
        cubicMetresPerHour.setText(FormatPattern(
            LitresPerMinuteToCubicMetresPerHour(EntryValue(litresPerMinute.text())), Pattern::Flow, separator));
    // With both flags set, both conversions run, and the second reads the m³/h text that the first
    // has just written.
    if (focusCubicMetres == 1)
        litresPerMinute.setText(FormatPattern(
            CubicMetresPerHourToLitresPerMinute(EntryValue(cubicMetresPerHour.text())), Pattern::Flow, separator));
}

std::string RegisterText(const Register& value, Pattern pattern, char separator)
{
    return value ? ResultText(*value, pattern, separator) : std::string();
}
