#pragma once

#include "core/numeric_text.h"
#include "core/register.h"

#include <cstdint>
#include <string>

class EntryField;

// Keeps an l/min field and an m³/h field in step: whichever holds the focus (its
// flag is 1) is read afresh and converted into the other in the flow pattern.
// The flags are read at each step, as the first write runs nested handlers.
void ConvertFlowUnits(EntryField& litresPerMinute, EntryField& cubicMetresPerHour, const std::int16_t& focusLitres,
                      const std::int16_t& focusCubicMetres, char separator);

// A register's value by ResultText, or "" when the value did not fit.
std::string RegisterText(const Register& value, Pattern pattern, char separator);
