#pragma once

#include <string>

// Numbers as plain decimal texts for the pipe-run results, built on the
// core's shortest round-trip digits (core/float_text.h) and rounded on those
// digits half away from zero, as the main window's result texts are. Never an
// exponent, never "-0"; the decimal separator is "," when `separator` is ','
// and "." otherwise. A value that is not finite gives "".

// `decimals` places after the separator (none for 0): 1.005 -> "1.01".
std::string FixedText(double value, int decimals, char separator);

// `figures` significant digits (at least 1), with the decimals they need and
// trailing zeros kept, a whole number written out in full: 123456 -> "123000",
// 0.0018549 -> "0.00185", 2.5 -> "2.50"; 0 gives "0".
std::string SignificantText(double value, int figures, char separator);

// Every digit of the shortest round-trip text, with at least `minDecimals`
// places after the separator: 76.1 -> "76.1", 2 with 1 -> "2.0".
std::string ExactText(double value, int minDecimals, char separator);
