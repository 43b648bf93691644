#include "exact_text.h"

#include "big_unsigned.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace exact {
namespace {

// A finite binary value: |value| = mantissa × 2^exponent.
struct Dyadic {
    std::uint64_t mantissa = 0;
    int exponent = 0;
    // At the bottom of a binade the neighbour below is half as far as the one above.
    bool narrowBelow = false;
};

template <typename Float>
struct Layout;
template <>
struct Layout<double> {
    using Bits = std::uint64_t;
    static constexpr int kFractionBits = 52;
    static constexpr int kLowestExponent = -1074; // of a subnormal's mantissa
};
template <>
struct Layout<float> {
    using Bits = std::uint32_t;
    static constexpr int kFractionBits = 23;
    static constexpr int kLowestExponent = -149;
};

template <typename Float>
Dyadic fromBits(typename Layout<Float>::Bits bits)
{
    using L = Layout<Float>;
    constexpr int kWidth = sizeof(typename L::Bits) * 8;
    const std::uint64_t fraction = bits & ((typename L::Bits(1) << L::kFractionBits) - 1);
    const int field = static_cast<int>((bits >> L::kFractionBits) & ((1u << (kWidth - 1 - L::kFractionBits)) - 1));
    Dyadic d;
    if (field == 0) {
        d.mantissa = fraction;
        d.exponent = L::kLowestExponent;
    } else {
        d.mantissa = fraction | (std::uint64_t(1) << L::kFractionBits);
        d.exponent = L::kLowestExponent + field - 1;
    }
    d.narrowBelow = fraction == 0 && field > 1;
    return d;
}

template <typename Float>
Dyadic decompose(Float value)
{
    typename Layout<Float>::Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    return fromBits<Float>(bits);
}

// x × base^exponent for base 2 or 5. The powers a double needs are kept, as
// multiplying by one is much quicker than multiplying by the base again and again.
BigUnsigned timesPower(const BigUnsigned& x, std::uint32_t base, std::uint64_t exponent)
{
    constexpr std::size_t kKept = 1100; // past 2^-1075 and 2^1024
    const auto powers = [](std::uint32_t b) {
        std::vector<BigUnsigned> table(kKept, BigUnsigned(1));
        for (std::size_t i = 1; i < kKept; ++i)
            table[i] = BigUnsigned(table[i - 1]).multiply(b);
        return table;
    };
    static const std::vector<BigUnsigned> twos = powers(2), fives = powers(5);
    if (exponent < kKept)
        return x * (base == 2 ? twos : fives)[exponent];
    return BigUnsigned(x).multiplyByPower(base, exponent);
}

// n × 2^exponent as an integer times 10^scale: the decimal digits of a dyadic number.
struct Scaled {
    BigUnsigned digits;
    int scale = 0;
};

Scaled scaled(std::uint64_t n, int exponent)
{
    if (exponent >= 0)
        return {timesPower(BigUnsigned(n), 2, static_cast<std::uint64_t>(exponent)), 0};
    // n / 2^k = n × 5^k / 10^k
    return {timesPower(BigUnsigned(n), 5, static_cast<std::uint64_t>(-exponent)), exponent};
}

// Numbers as digit strings without leading zeros.
int compareNumbers(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Adds 10^place to a digit string.
std::string plusPowerOfTen(std::string digits, std::size_t place)
{
    for (std::size_t at = digits.size() - 1 - place;; --at) {
        if (digits[at] != '9') {
            ++digits[at];
            return digits;
        }
        digits[at] = '0';
        if (at == 0)
            return "1" + digits;
    }
}

// How the `tail` digits stand to half of 10^tail.size(), as -1, 0 or 1:
// "5" followed by zeros is exactly half.
int compareWithHalf(std::string_view tail)
{
    if (tail.empty())
        return -1; // nothing left over
    const std::string half = "5" + std::string(tail.size() - 1, '0');
    const int c = tail.compare(half);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

template <typename Float>
Decimal shortest(Float value)
{
    const Dyadic d = decompose(value);
    if (d.mantissa == 0)
        return {"0", 1};

    // The value and the two midpoints to its neighbours, exactly, in units of
    // 2^(exponent - 2): a decimal between the midpoints reads back to the value,
    // one on a midpoint only when the value's mantissa is even (ties to even).
    const int unitExponent = d.exponent - 2;
    const Scaled v = scaled(4 * d.mantissa, unitExponent);
    const std::string value10 = v.digits.digits();
    const std::string low = scaled(4 * d.mantissa - (d.narrowBelow ? 1 : 2), unitExponent).digits.digits();
    const std::string high = scaled(4 * d.mantissa + 2, unitExponent).digits.digits();
    const bool inclusive = d.mantissa % 2 == 0;

    // From the coarsest decimal place down, the first place at which the
    // value rounded down or up lies between the midpoints gives the shortest
    // digits; the nearer of the two wins. Above the first digit at which the
    // midpoints differ, the value rounded down is at most the lower midpoint
    // and rounded up lies past the upper one, so only the lower midpoint
    // itself can be taken there, at the place of its last nonzero digit.
    const std::string lowAligned = std::string(high.size() - low.size(), '0') + low;
    const auto differ = static_cast<std::size_t>(
        std::mismatch(lowAligned.begin(), lowAligned.end(), high.begin()).first - lowAligned.begin());
    const std::size_t firstDiffering = high.size() - 1 - differ;
    const std::size_t lowZeros = low.size() - 1 - low.find_last_not_of('0');
    const bool lowTaken = inclusive && lowZeros > firstDiffering;
    std::string chosen = lowTaken ? low : value10;
    for (std::size_t place = std::min(firstDiffering, value10.size() - 1); !lowTaken && place > 0; --place) {
        std::string down = value10;
        std::fill(down.end() - static_cast<std::ptrdiff_t>(place), down.end(), '0');
        const std::string up = plusPowerOfTen(down, place);
        const int belowDown = compareNumbers(low, down);
        const int aboveUp = compareNumbers(up, high);
        const bool downFits = belowDown < 0 || (belowDown == 0 && inclusive);
        const bool upFits = aboveUp < 0 || (aboveUp == 0 && inclusive);
        if (!downFits && !upFits)
            continue;
        if (downFits && upFits) {
            const int side = compareWithHalf(std::string_view(value10).substr(value10.size() - place));
            const bool evenDown = (value10[value10.size() - 1 - place] - '0') % 2 == 0;
            chosen = side < 0 || (side == 0 && evenDown) ? down : up;
        } else {
            chosen = downFits ? down : up;
        }
        break;
    }
    Decimal out;
    out.pointAt = static_cast<int>(chosen.size()) + v.scale;
    out.digits = chosen.substr(0, chosen.find_last_not_of('0') + 1);
    return out;
}

template <typename Float>
std::string format(Float value, Pattern pattern, char separator)
{
    if (!std::isfinite(value))
        return {};
    const int decimals = pattern == Pattern::Flow ? 2 : 1;
    const Decimal d = shortest(value);

    // |value| × 10^decimals = 0.digits × 10^kept: the first `kept` digits make
    // the integer, the rest decide whether it rounds up.
    const int kept = d.pointAt + decimals;
    std::string integer, rest;
    if (kept <= 0) {
        rest = std::string(static_cast<std::size_t>(-kept), '0') + d.digits;
    } else {
        integer = d.digits.substr(0, static_cast<std::size_t>(kept));
        integer.append(static_cast<std::size_t>(kept) - integer.size(), '0');
        rest = d.digits.size() > static_cast<std::size_t>(kept) ? d.digits.substr(static_cast<std::size_t>(kept)) : "";
    }
    if (integer.empty())
        integer = "0";
    if (compareWithHalf(rest) >= 0)
        integer = plusPowerOfTen(integer, 0);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const bool zero = integer == "0";
    if (integer.size() < static_cast<std::size_t>(decimals) + 1)
        integer.insert(0, static_cast<std::size_t>(decimals) + 1 - integer.size(), '0');

    std::string fraction = integer.substr(integer.size() - static_cast<std::size_t>(decimals));
    integer.resize(integer.size() - static_cast<std::size_t>(decimals));
    if (pattern == Pattern::Flow && fraction[1] == '0')
        fraction.resize(1);
    return (std::signbit(value) && !zero ? "-" : "") + integer + (separator == ',' ? ',' : '.') + fraction;
}

// What a text says before it becomes a double: ±digits × 10^exponent.
struct Written {
    bool negative = false;
    bool anyDigit = false;
    std::string digits;
    std::int64_t exponent = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

Written scan(std::string_view text, bool commaIsPoint)
{
    // Blanks count for nothing wherever they stand, so they go first.
    std::string s;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        s += commaIsPoint && c == ',' ? '.' : c;
    }
    Written w;
    std::size_t at = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        w.negative = s[at++] == '-';
    bool point = false;
    std::int64_t fractionDigits = 0;
    for (; at < s.size(); ++at) {
        if (isDigit(s[at])) {
            w.digits += s[at];
            fractionDigits += point;
        } else if (s[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    w.anyDigit = !w.digits.empty();
    // An exponent marker counts only with digits after it (and its sign).
    std::int64_t exponent = 0;
    if (at < s.size() && (s[at] == 'E' || s[at] == 'e' || s[at] == 'D' || s[at] == 'd')) {
        std::size_t e = at + 1;
        bool negative = false;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            negative = s[e++] == '-';
        // Any exponent beyond this makes every text infinite or zero.
        constexpr std::int64_t kCap = 1'000'000'000'000;
        for (; e < s.size() && isDigit(s[e]); ++e)
            exponent = std::min<std::int64_t>(exponent * 10 + (s[e] - '0'), kCap);
        if (negative)
            exponent = -exponent;
    }
    w.exponent = exponent - fractionDigits;
    return w;
}

constexpr std::uint64_t kInfinityBits = 0x7FF0'0000'0000'0000;

// Whether `digits` × 10^exponent rounds to the double with these bits or a
// smaller one: lies below the midpoint to the next double up, or on it when
// these bits are even. The midpoint above m × 2^e is (2m + 1) × 2^(e - 1),
// across a binade too; above the largest double it is where infinity begins.
bool roundsToAtMost(const BigUnsigned& digits, std::int64_t exponent, std::uint64_t bits)
{
    if (bits >= kInfinityBits)
        return true;
    const Dyadic d = fromBits<double>(bits);
    // digits × 2^exponent × 5^exponent against (2m + 1) × 2^(e - 1): each
    // negative power moves to the other side as a positive one, and the twos
    // both sides have in common are left out.
    const std::int64_t twos = exponent - (d.exponent - 1);
    const auto positive = [](std::int64_t x) { return static_cast<std::uint64_t>(std::max<std::int64_t>(x, 0)); };
    const BigUnsigned text = timesPower(timesPower(digits, 2, positive(twos)), 5, positive(exponent));
    const BigUnsigned midpoint =
        timesPower(timesPower(BigUnsigned(2 * d.mantissa + 1), 2, positive(-twos)), 5, positive(-exponent));
    const auto order = text <=> midpoint;
    return order < 0 || (order == 0 && bits % 2 == 0);
}

double read(std::string_view text, bool commaIsPoint)
{
    Written w = scan(text, commaIsPoint);
    if (!w.anyDigit)
        return 0.0;
    const double sign = w.negative ? -1.0 : 1.0;
    w.digits.erase(0, w.digits.find_first_not_of('0'));
    if (w.digits.empty())
        return sign * 0.0;
    const std::size_t last = w.digits.find_last_not_of('0');
    w.exponent += static_cast<std::int64_t>(w.digits.size() - 1 - last);
    w.digits.resize(last + 1);

    // Where the leading digit stands: from 10^309 up every number is beyond
    // the largest double, below 10^-324 every one is nearer zero than the
    // smallest.
    const std::int64_t leading = w.exponent + static_cast<std::int64_t>(w.digits.size()) - 1;
    if (leading >= 309)
        return sign * std::numeric_limits<double>::infinity();
    if (leading < -324)
        return sign * 0.0;

    // strtod gives a first guess from a text with no point to misread in any
    // locale; the exact comparisons decide.
    const std::string normal = w.digits + "e" + std::to_string(w.exponent);
    const double guess = std::fabs(std::strtod(normal.c_str(), nullptr));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &guess, sizeof bits);
    bits = std::min(bits, kInfinityBits);
    const BigUnsigned digits = BigUnsigned::fromDigits(w.digits);
    while (!roundsToAtMost(digits, w.exponent, bits))
        ++bits;
    while (bits > 0 && roundsToAtMost(digits, w.exponent, bits - 1))
        --bits;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return sign * value;
}

} // namespace

double EntryValue(std::string_view text) { return read(text, true); }
double ChooserValue(std::string_view text) { return read(text, false); }

Decimal ShortestDigits(double value) { return shortest(value); }
Decimal ShortestDigits(float value) { return shortest(value); }

std::string Expansion(double value)
{
    const Dyadic d = decompose(value);
    const Scaled s = scaled(d.mantissa, d.exponent);
    std::string digits = s.digits.digits();
    if (s.scale == 0)
        return digits;
    const auto fractionLength = static_cast<std::size_t>(-s.scale);
    if (digits.size() <= fractionLength)
        digits.insert(0, fractionLength + 1 - digits.size(), '0');
    digits.insert(digits.size() - fractionLength, 1, '.');
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

std::string FormatPattern(double value, Pattern pattern, char separator) { return format(value, pattern, separator); }
std::string FormatPattern(float value, Pattern pattern, char separator) { return format(value, pattern, separator); }

std::string ResultText(double value, Pattern pattern, char separator)
{
    return value == 0.0 ? std::string("0") : format(value, pattern, separator);
}
std::string ResultText(float value, Pattern pattern, char separator)
{
    return value == 0.0f ? std::string("0") : format(value, pattern, separator);
}

} // namespace exact
