#include "core/typed_number.h"

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), isDigit); }

// "e", an optional sign and at least one digit; or nothing.
bool isExponent(std::string_view s)
{
    if (s.empty())
        return true;
    s.remove_prefix(1); // the e itself
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    return !s.empty() && allDigits(s);
}

// Whether `whole` is 1 to 3 digits, not led by a 0, then groups of `mark`
// and three digits, at least one of them: "1,000", "12,500,000".
bool isGrouped(std::string_view whole, char mark)
{
    const std::size_t first = whole.find(mark);
    if (first == std::string_view::npos || first == 0 || first > 3 || whole.front() == '0')
        return false;
    if (!allDigits(whole.substr(0, first)))
        return false;
    for (std::size_t at = first; at < whole.size(); at += 4)
        if (whole[at] != mark || whole.size() - at < 4 || !allDigits(whole.substr(at + 1, 3)))
            return false;
    return true;
}

// The digits either side of the one decimal mark in a mantissa, at least one.
std::optional<std::string> plainMantissa(std::string_view mantissa, char mark)
{
    const std::size_t at = mantissa.find(mark);
    std::string_view whole = mantissa.substr(0, at);
    std::string_view fraction = at == std::string_view::npos ? std::string_view() : mantissa.substr(at + 1);
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0)
        return std::nullopt;
    std::string plain(whole);
    if (at != std::string_view::npos)
        plain.append(".").append(fraction);
    return plain;
}

} // namespace

std::optional<std::string> PlainNumber(std::string_view text, char decimalMark)
{
    const char mark = decimalMark == ',' ? ',' : '.';
    const char other = mark == ',' ? '.' : ',';
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::string sign;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            sign = "-";
        text.remove_prefix(1);
    }
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    const std::string_view exponent = e == std::string_view::npos ? std::string_view() : text.substr(e);
    if (!isExponent(exponent))
        return std::nullopt;

    const auto marks = std::count(mantissa.begin(), mantissa.end(), mark);
    const auto others = std::count(mantissa.begin(), mantissa.end(), other);
    if (marks > 1)
        return std::nullopt;
    std::optional<std::string> plain;
    if (others == 0) {
        plain = plainMantissa(mantissa, mark);
    } else {
        // Grouping is only ever in the whole part, and never with an exponent.
        const std::string_view whole = mantissa.substr(0, mantissa.find(mark));
        const bool grouped = isGrouped(whole, other);
        if (grouped && exponent.empty()) {
            std::string digits(whole);
            digits.erase(std::remove(digits.begin(), digits.end(), other), digits.end());
            plain = plainMantissa(digits + std::string(mantissa.substr(whole.size())), mark);
        } else if (!grouped && marks == 0 && others == 1) {
            std::string swapped(mantissa); // it cannot group: it is the decimal mark
            std::replace(swapped.begin(), swapped.end(), other, mark);
            plain = plainMantissa(swapped, mark);
        }
    }
    if (!plain)
        return std::nullopt;
    return sign + *plain + std::string(exponent);
}

std::string RegionalNumber(std::string_view plain, char decimalMark)
{
    std::string text(plain);
    if (decimalMark == ',')
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}
