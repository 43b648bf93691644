/*
 * Tests ReadDouble and ShortestDigits. ReadDouble takes the whole text or nothing and gives the
 * nearest double; it refuses results that overflow or that round to zero from a nonzero text.
 * ShortestDigits gives a value's shortest round-trip digits, with no sign and no trailing zeros,
 * and where the point goes. Where <charconv> handles floating point, both are checked against it
 * for random double and float bit patterns.
 */
#include "core/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* name;
    const char* text;
    // An empty value means the text must be refused.
    std::optional<double> value;
};

class ReadDoubleTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDoubleTest, ReadsTheWholeTextOrNothing)
{
    const auto& c = GetParam();
    const auto read = ReadDouble(c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << "text: [" << c.text << "]";
    if (read) {
        // This is exact equality: the read must give the nearest double, not one close by.
        EXPECT_EQ(*read, *c.value) << "text: [" << c.text << "]";
    }
}

// "2e-324" lies below half the smallest subnormal, so it would round to zero and is refused like
// "1e-400"; "0e999" is a zero text and reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDoubleTest,
    ::testing::Values(ReadCase{"decimal", "2.16", 2.16}, ReadCase{"scientific", "1.5e3", 1500.0},
                      ReadCase{"negative_exponent", "25e-1", 2.5}, ReadCase{"minus", "-7", -7.0},
                      ReadCase{"zero_with_huge_exponent", "0e999", 0.0}, ReadCase{"smallest_subnormal", "5e-324", 5e-324},
                      ReadCase{"largest", "1.7976931348623157e308", 1.7976931348623157e308},
                      ReadCase{"overflow", "1e400", std::nullopt}, ReadCase{"negative_overflow", "-2e308", std::nullopt},
                      ReadCase{"underflow", "1e-400", std::nullopt}, ReadCase{"below_half_subnormal", "2e-324", std::nullopt},
                      ReadCase{"infinity_word", "inf", kInf}, ReadCase{"trailing_letter", "1.5x", std::nullopt},
                      ReadCase{"plus_sign", "+1", std::nullopt}, ReadCase{"empty", "", std::nullopt},
                      ReadCase{"comma", "1,5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// NaN never equals itself, so it is tested with isnan; a refused text gives 0.0 and fails the
// test.
TEST(ReadDouble, NanReadsAsNan) { EXPECT_TRUE(std::isnan(ReadDouble("nan").value_or(0.0))); }

struct DigitsCase {
    const char* name;
    double value;
    const char* digits;
    // The value is 0.digits times ten to the power pointAt: 0.0001 is 0.1 × 10^-3, so it gives "1"
    // and -3.
    int pointAt;
};

class ShortestDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ShortestDigitsTest, GivesDigitsAndPoint)
{
    const auto& c = GetParam();
    const auto decimal = ShortestDigits(c.value);
    EXPECT_EQ(decimal.digits, c.digits);
    EXPECT_EQ(decimal.pointAt, c.pointAt);
}

// The cases cover each form {fmt} writes: plain, with a point, and with either exponent sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestDigitsTest,
    ::testing::Values(DigitsCase{"zero", 0.0, "0", 1}, DigitsCase{"negative_zero", -0.0, "0", 1},
                      DigitsCase{"integer", 100.0, "1", 3}, DigitsCase{"fraction", 2.16, "216", 1},
                      DigitsCase{"small", 0.0001, "1", -3}, DigitsCase{"tiny_exponent", 1e-7, "1", -6},
                      DigitsCase{"large_exponent", 1e20, "1", 21}, DigitsCase{"negative", -123456.789, "123456789", 6},
                      DigitsCase{"seventeen_digits", 1.2345678901234568e17, "12345678901234568", 18},
                      DigitsCase{"smallest_subnormal", 5e-324, "5", -323},
                      DigitsCase{"largest", 1.7976931348623157e308, "17976931348623157", 309}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortestDigits, FloatGivesItsOwnShortestDigits)
{
    // The double nearest 0.1f has many digits; the float's own are "1".
    EXPECT_EQ(ShortestDigits(0.1f).digits, "1");
    EXPECT_EQ(ShortestDigits(0.1f).pointAt, 0);
    EXPECT_EQ(ShortestDigits(std::numeric_limits<float>::max()).digits, "34028235");
    EXPECT_EQ(ShortestDigits(std::numeric_limits<float>::max()).pointAt, 39);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library has floating-point <charconv>, it is an
// independent oracle: the same digits and the same values for random bit patterns.
template <typename Float, typename Bits>
void compareWithCharconv(std::mt19937_64& random)
{
    for (int i = 0; i < 200'000; ++i) {
        const auto bits = static_cast<Bits>(random());
        Float value;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs have no digits to compare and are skipped.
        if (!std::isfinite(value))
            continue;
        char buffer[64];
        // With no precision given, scientific to_chars writes the shortest round-trip digits, as
        // in "-1.5e+03"; the loop keeps only the digits before the 'e', dropping the sign and the
        // point.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        const std::string text(buffer, end);
        const auto e = text.find('e');
        std::string digits;
        for (char c : text.substr(0, e))
            if (c >= '0' && c <= '9')
                digits += c;
        // Zero is written "0e+00", whose digits strip to nothing and are put back as "0".
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            digits.push_back('0'); // an assignment here trips GCC 12's -Wrestrict at -O3
        // pointAt is one more than the exponent: "1.5e+03" gives 4, as 1500 is 0.15 × 10^4.
        const int pointAt = std::stoi(text.substr(e + 1)) + 1;
        // fabs is needed because ShortestDigits' digits carry no sign.
        const auto decimal = ShortestDigits(std::fabs(value));
        ASSERT_EQ(decimal.digits, digits) << text;
        ASSERT_EQ(decimal.pointAt, pointAt) << text;

        double expected = 0;
        std::from_chars(buffer, end, expected);
        // ReadDouble must read to_chars' own text, including the exponent's plus sign, to the same
        // double that from_chars reads.
        ASSERT_EQ(ReadDouble(text), std::optional<double>(expected)) << text;
    }
}

TEST(FloatText, AgreesWithCharconv)
{
    // A fixed seed gives the same patterns on every run; the float check continues the double
    // check's sequence.
    std::mt19937_64 random(20261213);
    compareWithCharconv<double, std::uint64_t>(random);
    compareWithCharconv<float, std::uint32_t>(random);
}
#endif

} // namespace
