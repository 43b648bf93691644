#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as a person types them into the windows after the main window,
// where the region writes `decimalMark` (',' or, for anything else, '.').
//
// The region's mark is the decimal mark. The other mark is a thousands
// separator where it groups the whole part in threes ("1,000" and
// "12,500.5" with a point; "1.000" and "1.000,5" with a comma), and the
// decimal mark where it cannot group ("1,5", "0,045", "1234,5" with a point),
// so that a number typed with either mark is never read other than as it was
// meant. A text where the other mark could group but the number does not
// read as grouped ("1,000e3", "1,000,5") or that mixes the marks out of their
// order ("1.000,5" with a point) is no number: the window asks for it again
// rather than guess. (The main window keeps its own reading, where a comma
// and a point are both the decimal mark.)

// The number `text` holds, as plain ASCII that any region reads alike: "-"
// when negative, the digits without grouping, "." as the decimal mark, the
// exponent as typed: " +1,000.50 " -> "1000.50". Blanks around the number
// and a "+" before it are dropped. None when `text` is not one number
// (empty, blank, "12 m", "0x10", "inf" ...).
std::optional<std::string> PlainNumber(std::string_view text, char decimalMark);

// A plain number (as PlainNumber gives it) written with the region's mark:
// "1000.50" -> "1000,50" where the mark is a comma.
std::string RegionalNumber(std::string_view plain, char decimalMark);
