#include "core/float_text.h"

// Both libraries are used header-only, so that each toolchain compiles them
// with its own flags and nothing needs linking. Digits are never grouped
// here: a fixed separator keeps std::locale, and with it most of the
// standard library, out of the program.
#define FMT_HEADER_ONLY
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <cmath>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// {fmt}'s shortest text ("1e+20", "0.0001", "2.16", "1.2345678901234568e+17")
// taken apart into its digits and the place of the point.
ShortestDecimal decimalOf(std::string_view text)
{
    ShortestDecimal out;
    int pointAt = -1;
    std::size_t at = 0;
    for (; at < text.size() && (isDigit(text[at]) || text[at] == '.'); ++at) {
        if (text[at] == '.')
            pointAt = static_cast<int>(out.digits.size());
        else
            out.digits += text[at];
    }
    if (pointAt < 0)
        pointAt = static_cast<int>(out.digits.size());
    if (at < text.size() && text[at] == 'e') {
        const bool negative = at + 1 < text.size() && text[at + 1] == '-';
        int exponent = 0;
        for (at += 2; at < text.size() && isDigit(text[at]); ++at)
            exponent = exponent * 10 + (text[at] - '0');
        pointAt += negative ? -exponent : exponent;
    }
    const auto first = out.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {"0", 1};
    out.digits.erase(0, first);
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    out.pointAt = pointAt - static_cast<int>(first);
    return out;
}

template <typename Float>
ShortestDecimal shortest(Float value)
{
    char buffer[64];
    const auto written = fmt::format_to_n(buffer, sizeof buffer, FMT_COMPILE("{}"), std::fabs(value));
    return decimalOf(std::string_view(buffer, static_cast<std::size_t>(written.out - buffer)));
}

} // namespace

ShortestDecimal ShortestDigits(double value) { return shortest(value); }
ShortestDecimal ShortestDigits(float value) { return shortest(value); }

std::optional<double> ReadDouble(std::string_view text)
{
    const char* end = text.data() + text.size();
    double value = 0.0;
    const auto [stop, ec] = fast_float::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end)
        return std::nullopt;
    // fast_float gives infinity for a number too large and zero for one too
    // small; the standard library calls both out of range ("inf" is no number
    // out of range, nor is a zero written as zero).
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool nonzero = mantissa.find_first_of("123456789") != std::string_view::npos;
    if (nonzero && (std::isinf(value) || value == 0.0))
        return std::nullopt;
    return value;
}
