#pragma once

#include <string>
#include <string_view>

// Entry texts become numbers and numbers become result texts here. Everything
// is UTF-8 and locale-free: the caller passes the decimal separator it wants.

// The value of an entry text: every "," is read as ".", then the text is scanned.
// Blanks (space, tab, line feed) are ignored anywhere; an optional sign, digits
// with at most one point, and an optional exponent (E, e, D or d) are read up to
// the first character that does not fit. Text without a digit reads as 0. A
// number beyond double's range reads as +/-infinity, one too small as 0.
double EntryValue(std::string_view text);

// The value of a nominal-diameter chooser's text: the same scan, without the
// comma step.
double ChooserValue(std::string_view text);

enum class Pattern {
    Flow,   // "####0.0#": one decimal always, a second one when it is not zero
    Tenths, // "##0.0": exactly one decimal
};

// The separator results are written with: "," stays ",", anything else is ".",
// so that every result reads back through EntryValue to the same number.
char DecimalSeparatorFrom(std::string_view localeSeparator);

// The value in the pattern, rounded half away from zero on the decimal digits
// the value holds at its own precision (the shortest text that reads back to the
// same float or double). Never "-0.0"; an infinite or NaN value gives "".
std::string FormatPattern(double value, Pattern pattern, char separator);
std::string FormatPattern(float value, Pattern pattern, char separator);

// "0" for a value that is exactly zero, otherwise FormatPattern.
std::string ResultText(double value, Pattern pattern, char separator);
std::string ResultText(float value, Pattern pattern, char separator);
