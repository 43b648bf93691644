// Any double or float in either pattern with either separator: a plain decimal
// that reads back through EntryValue to within half a unit of its last decimal,
// and the very text the session oracle's exact arithmetic writes, which settles
// which neighbour a half-way value takes.
#include "core/numeric_text.h"

#include "exact_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& text, long double value)
{
    std::fprintf(stderr, "%s: \"%s\" for %.21Lg\n", what, text.c_str(), value);
    std::abort();
}

template <typename Float>
long double ulp(Float x)
{
    const Float a = std::fabs(x);
    return static_cast<long double>(std::nextafter(a, std::numeric_limits<Float>::infinity())) - a;
}

template <typename Float>
void check(Float value, Pattern pattern, char separator)
{
    const std::string text = FormatPattern(value, pattern, separator);
    const std::string result = ResultText(value, pattern, separator);
    if (!std::isfinite(value)) {
        if (!text.empty() || !result.empty())
            fail("a non-finite value gave text", text, value);
        return;
    }
    if (result != (value == 0 ? std::string("0") : text))
        fail("ResultText differs from the pattern", result, value);

    // -?digits, one separator, one or two decimals.
    std::size_t at = text[0] == '-' ? 1 : 0;
    const std::size_t integerStart = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    const std::size_t integerLength = at - integerStart;
    if (integerLength == 0 || (integerLength > 1 && text[integerStart] == '0'))
        fail("bad integer part", text, value);
    if (at == text.size() || text[at] != separator)
        fail("no separator where expected", text, value);
    const std::string decimals = text.substr(at + 1);
    if (decimals.find_first_not_of("0123456789") != std::string::npos)
        fail("a second separator or a stray character", text, value);
    if (pattern == Pattern::Tenths ? decimals.size() != 1
                                   : decimals.empty() || decimals.size() > 2 || (decimals.size() == 2 && decimals[1] == '0'))
        fail("wrong decimals for the pattern", text, value);
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        fail("a minus on zero", text, value);
    if ((value < 0) != (text[0] == '-') && text.find_first_of("123456789") != std::string::npos)
        fail("the sign does not match", text, value);

    // Rounded on the value's shortest digits (at most half its ulp away), so
    // the text lies within half a unit plus that; reading it back adds at most
    // half an ulp of the result.
    const long double unit = pattern == Pattern::Flow ? 0.01L : 0.1L;
    const double read = EntryValue(text);
    const long double allowed = unit / 2 + ulp(value) + ulp(read);
    if (std::fabs(static_cast<long double>(read) - static_cast<long double>(value)) > allowed)
        fail("reads back too far off", text, value);

    const exact::Pattern exactPattern = pattern == Pattern::Flow ? exact::Pattern::Flow : exact::Pattern::Tenths;
    if (text != exact::FormatPattern(value, exactPattern, separator))
        fail("differs from the exact text", text, value);

    std::string other = text;
    other[at] = separator == ',' ? '.' : ',';
    if (FormatPattern(value, pattern, separator == ',' ? '.' : ',') != other)
        fail("the separators give different digits", text, value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t choice = data[0];
    const Pattern pattern = (choice & 1) ? Pattern::Flow : Pattern::Tenths;
    const char separator = (choice & 2) ? ',' : '.';
    ++data;
    --size;
    if (choice & 4) {
        float value = 0;
        std::memcpy(&value, data, std::min(size, sizeof value));
        check(value, pattern, separator);
    } else {
        double value = 0;
        std::memcpy(&value, data, std::min(size, sizeof value));
        check(value, pattern, separator);
    }
    return 0;
}
