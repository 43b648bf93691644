#pragma once

#include <optional>

// A single-precision register. Every formula result is stored into one before it
// is shown; an empty register means the value did not fit.
using Register = std::optional<float>;

// The value rounded to single precision, or empty when it is not finite or lies
// beyond single precision's range (narrowing it would be undefined).
Register ToRegister(double value);
