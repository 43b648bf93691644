#pragma once

#include <string>
#include <string_view>

// The session oracle's own reading of entry texts and writing of result texts,
// worked out from the rules with exact integer arithmetic and sharing no code
// with the program's, so that a reading or rounding fault in either shows up
// as a difference instead of being repeated by the oracle.
namespace exact {

// The entry rules: "," reads as "."; blanks (space, tab, line feed) count for
// nothing anywhere; then an optional sign, digits with at most one point and
// an optional exponent (E, e, D or d, an optional sign, digits) are taken up to
// the first character that does not fit. No digit at all reads as +0. The
// number is rounded to the nearest double, a tie to the even one, so that
// past double's range it is +/-infinity and below it +/-0.
double EntryValue(std::string_view text);
// The same without the comma step (a diameter chooser's text).
double ChooserValue(std::string_view text);

enum class Pattern {
    Flow,   // one decimal always, a second one when it is not zero
    Tenths, // exactly one decimal
};

// The shortest decimal that reads back to the same value (read as the same
// type), the one nearest the value when several are as short, the one with an
// even last digit when two are as near: |value| = 0.digits × 10^pointAt.
// `digits` has no leading or trailing zeros; zero gives "0" with pointAt 1.
struct Decimal {
    std::string digits;
    int pointAt = 0;
};
Decimal ShortestDigits(double value);
Decimal ShortestDigits(float value);

// Every digit of |value|, which is finite: a double is a dyadic rational, so
// its decimal expansion ends. The integer's digits, then a point and the
// fraction's when there is a fraction ("0.1000000000000000055511151231257827021181583404541015625").
std::string Expansion(double value);

// The value's shortest digits rounded half away from zero to the pattern's
// decimals, written with the separator ("," or else "."). Never "-0.0";
// "" for infinity or NaN.
std::string FormatPattern(double value, Pattern pattern, char separator);
std::string FormatPattern(float value, Pattern pattern, char separator);

// "0" for a value that is exactly zero, otherwise FormatPattern.
std::string ResultText(double value, Pattern pattern, char separator);
std::string ResultText(float value, Pattern pattern, char separator);

} // namespace exact
