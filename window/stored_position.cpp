#include "window/stored_position.h"

#include "core/float_text.h"

#include <cmath>
#include <string_view>

namespace {

// Far beyond any desktop; keeps a stored huge value inside int when it becomes a
// position (the toolkit then brings the window onto a screen).
constexpr double kPositionLimit = 100'000'000.0;

} // namespace

int StoredPosition(const std::string& text, int fallback)
{
    // Read in double precision so that a number beyond single precision is
    // clamped like any other huge one (and a tiny one reads as 0), then
    // rounded to single precision.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return fallback;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+')
        ++begin;
    const auto read = ReadDouble(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    if (!read || !std::isfinite(*read))
        return fallback;
    const double value = *read;
    const auto single = static_cast<float>(std::fmax(-kPositionLimit, std::fmin(kPositionLimit, value)));
    return static_cast<int>(std::lround(single));
}
