#include "hydraulics/decimal_text.h"

#include "core/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Adds one in the last place of a string of decimal digits: trailing nines
// turn to zeros, and all nines grow a leading one.
void addOne(std::string& digits)
{
    const auto last = digits.find_last_not_of('9');
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last == std::string::npos ? 0 : last + 1), digits.end(), '0');
    if (last == std::string::npos)
        digits.insert(digits.begin(), '1');
    else
        ++digits[last];
}

// The decimal 0.digits × 10^pointAt rounded half away from zero to `decimals`
// places: the integer |value| × 10^decimals as a digit string.
std::string scaledDigits(const ShortestDecimal& d, int decimals)
{
    const int keep = d.pointAt + decimals;
    if (keep < 0)
        return "0";
    if (keep == 0)
        return d.digits.front() >= '5' ? "1" : "0";
    const auto kept = static_cast<std::size_t>(keep);
    if (kept >= d.digits.size())
        return d.digits + std::string(kept - d.digits.size(), '0');
    std::string scaled = d.digits.substr(0, kept);
    if (d.digits[kept] >= '5')
        addOne(scaled);
    return scaled;
}

// The integer `scaled` / 10^decimals written out, with the sign where the
// text is not all zeros.
std::string written(std::string scaled, int decimals, bool negative, char separator)
{
    const auto places = static_cast<std::size_t>(decimals);
    if (scaled.size() < places + 1)
        scaled.insert(0, places + 1 - scaled.size(), '0');
    const std::size_t integerLength = scaled.size() - places;
    std::size_t integerStart = 0;
    while (integerStart + 1 < integerLength && scaled[integerStart] == '0')
        ++integerStart;

    std::string out;
    out.reserve(scaled.size() + 2);
    if (negative && scaled.find_first_not_of('0') != std::string::npos)
        out += '-';
    out.append(scaled, integerStart, integerLength - integerStart);
    if (places > 0) {
        out += separator == ',' ? ',' : '.';
        out.append(scaled, integerLength, places);
    }
    return out;
}

} // namespace

std::string FixedText(double value, int decimals, char separator)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::max(decimals, 0);
    return written(scaledDigits(ShortestDigits(value), decimals), decimals, std::signbit(value), separator);
}

std::string SignificantText(double value, int figures, char separator)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    figures = std::max(figures, 1);
    ShortestDecimal d = ShortestDigits(value);
    // Round the digits themselves to `figures`; a carry (999.5 -> 1000) moves
    // the point instead of adding a figure.
    if (d.digits.size() > static_cast<std::size_t>(figures)) {
        const bool up = d.digits[static_cast<std::size_t>(figures)] >= '5';
        d.digits.resize(static_cast<std::size_t>(figures));
        if (up)
            addOne(d.digits);
        if (d.digits.size() > static_cast<std::size_t>(figures)) {
            d.digits.pop_back();
            ++d.pointAt;
        }
    }
    const int decimals = std::max(figures - d.pointAt, 0);
    return written(scaledDigits(d, decimals), decimals, std::signbit(value), separator);
}

std::string ExactText(double value, int minDecimals, char separator)
{
    if (!std::isfinite(value))
        return {};
    const ShortestDecimal d = ShortestDigits(value);
    const int fractionDigits = std::max(static_cast<int>(d.digits.size()) - d.pointAt, 0);
    const int decimals = std::max(fractionDigits, std::max(minDecimals, 0));
    return written(scaledDigits(d, decimals), decimals, std::signbit(value), separator);
}
