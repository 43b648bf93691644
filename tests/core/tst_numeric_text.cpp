/*
 * Tests numeric_text.h. EntryValue reads the leading number of a text leniently: it skips blanks
 * anywhere, takes a comma or a point as the decimal mark, and stops at the first character it
 * cannot use. ChooserValue reads a number but stops at a comma. FormatPattern writes a value with
 * up to two decimals (Flow) or one (Tenths) and the given separator. ResultText writes an exact
 * zero as "0", and DecimalSeparatorFrom picks the separator.
 */
#include "core/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct EntryCase {
    const char* name;
    const char* text;
    double value;
};

class EntryValueTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryValueTest, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    // EXPECT_DOUBLE_EQ allows four units in the last place, so these cases do not pin down the
    // exact rounding.
    EXPECT_DOUBLE_EQ(EntryValue(c.text), c.value) << "text: [" << c.text << "]";
}

// Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2, "5-3"
// gives 5 and "0x10" gives 0. "--5" gives 0 because its second sign comes before any digit. An
// exponent letter (e, E, d or D) with no digits after it is dropped, so "3e-" gives 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, EntryValueTest,
    ::testing::Values(EntryCase{"comma", "1,5", 1.5}, EntryCase{"point", "1.5", 1.5}, EntryCase{"empty", "", 0},
                      EntryCase{"letters", "abc", 0}, EntryCase{"lone_minus", "-", 0},
                      EntryCase{"blank_between_digits", "2 5", 25}, EntryCase{"second_point_stops", "1.2.3", 1.2},
                      EntryCase{"exponent", "1e3", 1000}, EntryCase{"trailing_letters", "12abc", 12},
                      EntryCase{"reset_text", "0,0", 0}, EntryCase{"point_and_comma", "1.5,3", 1.5},
                      EntryCase{"blanks_everywhere", " \t- 1 ,\n5 ", -1.5}, EntryCase{"plus", "+7", 7},
                      EntryCase{"leading_point", ".5", 0.5}, EntryCase{"trailing_point", "5.", 5},
                      EntryCase{"exponent_D", "2D2", 200}, EntryCase{"exponent_d_negative", "25d-1", 2.5},
                      EntryCase{"exponent_E_plus", "1E+2", 100}, EntryCase{"exponent_without_digits", "3e", 3},
                      EntryCase{"exponent_sign_only", "3e-", 3}, EntryCase{"blank_in_exponent", "1e 2", 100},
                      EntryCase{"hex_prefix", "0x10", 0}, EntryCase{"double_sign", "--5", 0},
                      EntryCase{"sign_after_digits", "5-3", 5}, EntryCase{"many_leading_zeros", "000000000000000000000012", 12},
                      EntryCase{"long_fraction", "0.1000000000000000000000000000000000001", 0.1},
                      EntryCase{"underflow", "1e-400", 0}, EntryCase{"comma_result", "2,16", 2.16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryValue, NumbersBeyondDoubleRangeReadAsInfinity)
{
    // A number beyond double range reads as infinity of its sign, not as a failure.
    EXPECT_EQ(EntryValue("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(EntryValue("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(EntryValue("1" + std::string(400, '0')), std::numeric_limits<double>::infinity());
    // An exponent too large for any integer type still gives infinity.
    EXPECT_EQ(EntryValue("1e99999999999999999999999999"), std::numeric_limits<double>::infinity());
    // The leading zeros and the exponent are weighed together: 1 × 10^-501 times 10^600 is exactly
    // 1e99, though 1e-501 alone is below double range.
    EXPECT_EQ(EntryValue("0." + std::string(500, '0') + "1e600"), 1e99);
    EXPECT_DOUBLE_EQ(EntryValue("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(ChooserValue, ScansWithoutTheCommaStep)
{
    EXPECT_EQ(ChooserValue("25"), 25);
    EXPECT_EQ(ChooserValue(""), 0);
    EXPECT_EQ(ChooserValue("1,5"), 1); // a comma is not a decimal separator here
    EXPECT_EQ(ChooserValue("300"), 300);
}

struct FormatCase {
    const char* name;
    double value;
    Pattern pattern;
    const char* point;
    // These are the expected texts under a point separator and under a comma separator.
    const char* comma;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, UnderBothSeparators)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatPattern(c.value, c.pattern, '.'), c.point);
    EXPECT_EQ(FormatPattern(c.value, c.pattern, ','), c.comma);
}

// Flow keeps at least one decimal ("6.0") and at most two, rounding halves away from zero on the
// decimal digits: 2.165 gives 2.17 and -2.165 gives -2.17. Neither pattern groups thousands or
// switches to an exponent, and a value that rounds to zero has no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTest,
    ::testing::Values(FormatCase{"flow_two_decimals", 2.16, Pattern::Flow, "2.16", "2,16"},
                      FormatCase{"flow_whole", 6, Pattern::Flow, "6.0", "6,0"},
                      FormatCase{"flow_one_decimal", 2.1, Pattern::Flow, "2.1", "2,1"},
                      FormatCase{"flow_zero", 0, Pattern::Flow, "0.0", "0,0"},
                      FormatCase{"flow_below_half_hundredth", 0.00499999, Pattern::Flow, "0.0", "0,0"},
                      FormatCase{"flow_half_hundredth", 0.005, Pattern::Flow, "0.01", "0,01"},
                      FormatCase{"flow_negative", -2.16, Pattern::Flow, "-2.16", "-2,16"},
                      FormatCase{"flow_half_rounds_up_on_decimal_digits", 2.165, Pattern::Flow, "2.17", "2,17"},
                      FormatCase{"flow_negative_half_away_from_zero", -2.165, Pattern::Flow, "-2.17", "-2,17"},
                      FormatCase{"flow_carry_into_integer", 9.999, Pattern::Flow, "10.0", "10,0"},
                      FormatCase{"flow_no_thousands_separator", 1234567.891, Pattern::Flow, "1234567.89", "1234567,89"},
                      FormatCase{"flow_huge_integer_in_full", 1e20, Pattern::Flow, "100000000000000000000.0",
                                 "100000000000000000000,0"},
                      FormatCase{"tenths_rounds", 2.16, Pattern::Tenths, "2.2", "2,2"},
                      FormatCase{"tenths_half", 0.25, Pattern::Tenths, "0.3", "0,3"},
                      FormatCase{"tenths_zero", 0, Pattern::Tenths, "0.0", "0,0"},
                      FormatCase{"tenths_small_negative_has_no_sign", -0.04, Pattern::Tenths, "0.0", "0,0"},
                      FormatCase{"flow_negative_zero_has_no_sign", -0.0, Pattern::Flow, "0.0", "0,0"},
                      FormatCase{"flow_tiny", 5e-324, Pattern::Flow, "0.0", "0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatPattern, SinglePrecisionRoundsOnItsOwnDigits)
{
    // 10.605f is 10.6049995... in binary; users see the digits they would type.
    EXPECT_EQ(FormatPattern(10.605f, Pattern::Flow, '.'), "10.61");
    // 32.55f rounds on its digits "3255" to 32.6.
    EXPECT_EQ(FormatPattern(32.55f, Pattern::Tenths, '.'), "32.6");
    // Float max is written in full: its shortest digits 34028235 followed by zeros.
    EXPECT_EQ(FormatPattern(std::numeric_limits<float>::max(), Pattern::Tenths, '.'),
              "340282350000000000000000000000000000000.0");
}

// Non-finite values give an empty text, for double and float alike.
TEST(FormatPattern, NeverWritesInfinityOrNaN)
{
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(FormatPattern(v, Pattern::Flow, '.'), "");
        EXPECT_EQ(ResultText(v, Pattern::Tenths, '.'), "");
        EXPECT_EQ(FormatPattern(static_cast<float>(v), Pattern::Flow, ','), "");
    }
}

// Only a value that is exactly zero, including -0.0f, is written "0"; anything else goes through
// FormatPattern.
TEST(ResultText, ZeroShowsAsZeroElseThePattern)
{
    EXPECT_EQ(ResultText(0.0, Pattern::Flow, '.'), "0");
    EXPECT_EQ(ResultText(0.0, Pattern::Tenths, ','), "0");
    EXPECT_EQ(ResultText(-0.0f, Pattern::Tenths, '.'), "0");
    EXPECT_EQ(ResultText(0.001f, Pattern::Flow, '.'), "0.0"); // not exactly zero
    EXPECT_EQ(ResultText(3.395f, Pattern::Tenths, ','), "3,4");
}

// Only the text "," gives a comma; any other text, the empty one included, gives a point.
TEST(DecimalSeparator, OnlyCommaOrPoint)
{
    EXPECT_EQ(DecimalSeparatorFrom(","), ',');
    EXPECT_EQ(DecimalSeparatorFrom("."), '.');
    EXPECT_EQ(DecimalSeparatorFrom("\xd9\xab"), '.'); // Arabic decimal separator
    EXPECT_EQ(DecimalSeparatorFrom(""), '.');
}

// A written value read back lies within half a step of the original, 0.005 for Flow and 0.05 for
// Tenths, plus 1e-12 of slack; this holds under either separator because EntryValue takes both.
TEST(FormatPattern, ReadsBackThroughEntryValue)
{
    for (double v : {0.125, 1.0 / 3, 2.16, 123456.789, -0.005, 1e-7, 98765.4321}) {
        for (char sep : {'.', ','}) {
            for (Pattern p : {Pattern::Flow, Pattern::Tenths}) {
                const double unit = p == Pattern::Flow ? 0.01 : 0.1;
                EXPECT_NEAR(EntryValue(FormatPattern(v, p, sep)), v, unit / 2 + 1e-12) << v << ' ' << sep;
            }
        }
    }
}

} // namespace
