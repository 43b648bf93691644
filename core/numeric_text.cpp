/*
 * Reads entry and chooser texts into doubles, and writes floats and doubles back out in the two
 * fixed patterns. For reading, Scanner hides the blanks and scan collects the sign, the mantissa
 * digits, the point's place and a clamped exponent. valueOf then rewrites these in scientific form
 * and lets ReadDouble do the rounding. For writing, format takes the value's ShortestDigits,
 * rounds those decimal digits half away from zero at the pattern's places, and lays out the whole
 * part, the separator and the fraction.
 */
#include "core/numeric_text.h"

#include "core/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Past this many decimal orders every double is infinite or zero, so a longer
// exponent need not be read exactly.
constexpr std::int64_t kExponentLimit = 1'000'000;

// Every peek first skips blanks and stops on the character it returns, so advance steps over
// exactly that character. This is why blanks may stand between any two characters of a number,
// even inside its digits.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    // The next character that is not a blank, or '\0' at the end.
    char peek()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    void advance() { ++m_pos; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Mantissa digits in `digits` with the decimal point after `pointAt` of them.
double valueOf(const std::string& digits, std::size_t pointAt, std::int64_t exponent, bool negative)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return negative ? -0.0 : 0.0;

    // Scientific form d.ddd × 10^order keeps the text read short and its
    // exponent in a range read exactly.
    const std::int64_t order = static_cast<std::int64_t>(pointAt) - static_cast<std::int64_t>(first) - 1 + exponent;
    const double huge = std::numeric_limits<double>::infinity();
    // order is the power of ten of the first significant digit. Doubles run out near 10^308 above
    // and 10^-324 below, so past ±400 the result is settled without reading.
    if (order > 400)
        return negative ? -huge : huge;
    if (order < -400)
        return negative ? -0.0 : 0.0;

    // Leading and trailing zeros are both dropped. For "12.50e3", digits "1250", pointAt 2 and
    // exponent 3 give order 4 and the text "1.25e4".
    const auto last = digits.find_last_not_of('0');
    std::string text;
    text.reserve(last - first + 16);
    text += digits[first];
    if (last > first) {
        text += '.';
        text.append(digits, first + 1, last - first);
    }
    text += 'e';
    text += std::to_string(order);

    // Beyond double's range near the limits above: infinite or zero.
    const double value = ReadDouble(text).value_or(order > 0 ? huge : 0.0);
    return negative ? -value : value;
}

double scan(std::string_view text)
{
    Scanner in(text);
    bool negative = false;
    // A sign counts only before the first digit or point; "-" alone has no digits and reads as
    // +0.0.
    if (const char c = in.peek(); c == '+' || c == '-') {
        negative = c == '-';
        in.advance();
    }

    std::string digits;
    std::size_t pointAt = std::string::npos;
    // Digits and at most one point are collected. A second point ends the mantissa like any other
    // character, so "1.2.3" reads as 1.2.
    for (char c = in.peek();; c = in.peek()) {
        if (isDigit(c)) {
            digits += c;
        } else if (c == '.' && pointAt == std::string::npos) {
            pointAt = digits.size();
        } else {
            break;
        }
        in.advance();
    }
    if (digits.empty())
        return 0.0;
    if (pointAt == std::string::npos)
        pointAt = digits.size();

    std::int64_t exponent = 0;
    if (const char c = in.peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        in.advance();
        bool negativeExponent = false;
        if (const char s = in.peek(); s == '+' || s == '-') {
            negativeExponent = s == '-';
            in.advance();
        }
        for (char d = in.peek(); isDigit(d); d = in.peek()) {
            // Clamping at every step keeps the product far from int64 overflow, however many
            // exponent digits follow, while still putting order well beyond ±400.
            exponent = std::min(exponent * 10 + (d - '0'), kExponentLimit);
            in.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    return valueOf(digits, pointAt, exponent, negative);
}

// Adds one to a string of decimal digits.
void increment(std::string& digits)
{
    // Carries from the right: "129" becomes "130", and "99" becomes "00", then "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

template <typename Float>
std::string format(Float value, Pattern pattern, char separator)
{
    if (!std::isfinite(value))
        return {};
    const int decimals = pattern == Pattern::Flow ? 2 : 1;

    const auto [digits, pointAt] = ShortestDigits(value);

    // scaled = |value| × 10^decimals, rounded half away from zero on the digits.
    std::string scaled;
    // keep is the count of digits left of the point after scaling by 10^decimals. For 2.345 in
    // Flow, digits "2345" with pointAt 1 give keep 3, and the next '5' rounds "234" to "235". With
    // keep 0, the first digit alone decides: 0.06 in Tenths gives "1". Below 0, the value is under
    // half a unit and gives "0".
    const int keep = pointAt + decimals;
    if (keep < 0) {
        scaled = "0";
    } else if (keep == 0) {
        scaled.assign(1, digits.front() >= '5' ? '1' : '0');
    } else if (static_cast<std::size_t>(keep) >= digits.size()) {
        scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else {
        scaled = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5')
            increment(scaled);
    }
    // Padding to decimals + 1 digits leaves a whole part of at least one digit: "1" in Tenths
    // becomes "01", written "0.1".
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');

    const std::size_t integerLength = scaled.size() - static_cast<std::size_t>(decimals);
    std::string_view integer(scaled.data(), integerLength);
    while (integer.size() > 1 && integer.front() == '0')
        integer.remove_prefix(1);
    std::string_view fraction(scaled.data() + integerLength, static_cast<std::size_t>(decimals));
    // Only a zero second decimal is dropped, so 2.3 in Flow, scaled to "230", is written "2.3".
    if (pattern == Pattern::Flow && fraction.back() == '0')
        fraction.remove_suffix(1);

    std::string out;
    out.reserve(integer.size() + fraction.size() + 2);
    // The sign is tested on the rounded digits, so -0.0, and -0.04 in Tenths, come out without a
    // minus.
    const bool roundsToZero = scaled.find_first_not_of('0') == std::string::npos;
    if (std::signbit(value) && !roundsToZero)
        out += '-';
    out += integer;
    out += separator == ',' ? ',' : '.';
    out += fraction;
    return out;
}

} // namespace

double EntryValue(std::string_view text)
{
    std::string dotted(text);
    // Commas become points before scanning: "1,5" reads as 1.5, and "1,000" as 1, because the
    // second point ends the mantissa.
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    return scan(dotted);
}

double ChooserValue(std::string_view text) { return scan(text); }

char DecimalSeparatorFrom(std::string_view localeSeparator) { return localeSeparator == "," ? ',' : '.'; }

std::string FormatPattern(double value, Pattern pattern, char separator) { return format(value, pattern, separator); }
std::string FormatPattern(float value, Pattern pattern, char separator) { return format(value, pattern, separator); }

std::string ResultText(double value, Pattern pattern, char separator)
{
    // The comparison is also true for -0.0, which gives "0" too.
    return value == 0.0 ? std::string("0") : format(value, pattern, separator);
}

std::string ResultText(float value, Pattern pattern, char separator)
{
    return value == 0.0f ? std::string("0") : format(value, pattern, separator);
}
