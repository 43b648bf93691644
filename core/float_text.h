#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one place that turns binary floating point into decimal text and back.
// Both directions use exact libraries ({fmt}'s shortest round-trip digits and
// fast_float's correctly rounded reading) rather than the standard library's
// <charconv>, which not every toolchain has for floating point; so every build
// of the program writes and reads numbers to the same bytes.

// The shortest decimal digits that read back to the same value, without sign:
// |value| = 0.digits × 10^pointAt. `digits` has no leading or trailing zeros;
// zero gives "0" with pointAt 1. The value must be finite.
struct ShortestDecimal {
    std::string digits;
    int pointAt = 0;
};
ShortestDecimal ShortestDigits(double value);
ShortestDecimal ShortestDigits(float value);

// The whole text as a decimal number: an optional "-", digits with an optional
// point, an optional exponent; "inf" and "nan" as the standard library reads
// them. Empty when anything else is in the text, or when the number lies
// beyond double's range (too large, or too small to be anything but zero).
std::optional<double> ReadDouble(std::string_view text);
