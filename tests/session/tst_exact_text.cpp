// The session oracle reads and writes number texts with exact arithmetic of its
// own. Here both it and the core are held to hand-worked values, then to each
// other over random values and constructed half-way cases, so that neither can
// carry a reading or rounding fault into the sessions unseen.
#include "big_unsigned.h"
#include "exact_text.h"

#include "core/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Maps the core's pattern to the exact one: Flow to Flow, and every other pattern to Tenths.
exact::Pattern exactPattern(Pattern p) { return p == Pattern::Flow ? exact::Pattern::Flow : exact::Pattern::Tenths; }

// The value is copied into raw bits so that comparisons can tell -0.0 from 0.0, which EXPECT_EQ on
// doubles treats as equal.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// expansion is every decimal digit of the binary value, unrounded; it shows that 2.675 lies just
// under its text and 2.165 just over, which the half-way formatting cases rely on.
struct ExpansionCase {
    const char* name;
    double value;
    const char* expansion;
};

class ExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExpansionTest, GivesEveryDigit) { EXPECT_EQ(exact::Expansion(GetParam().value), GetParam().expansion); }

INSTANTIATE_TEST_SUITE_P(
    Values, ExpansionTest,
    ::testing::Values(ExpansionCase{"tenth", 0.1, "0.1000000000000000055511151231257827021181583404541015625"},
                      ExpansionCase{"below_half_way", 2.675, "2.67499999999999982236431605997495353221893310546875"},
                      ExpansionCase{"above_half_way", 2.165, "2.16500000000000003552713678800500929355621337890625"},
                      ExpansionCase{"integer", 1e23, "99999999999999991611392"},
                      ExpansionCase{"quarter", 0.25, "0.25"}, ExpansionCase{"zero", 0.0, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// 5e-324 is 2^-1074, and 2^-n has exactly n decimal places, so the text is "0." and 1074 digits;
// its first nonzero digit sits in the 324th place, at index 325, and like every such expansion it
// ends in 5.
TEST(Expansion, SmallestSubnormalHasAllItsDigits)
{
    const std::string digits = exact::Expansion(5e-324);
    EXPECT_EQ(digits.size(), 2 + 1074u);
    EXPECT_EQ(digits.substr(0, 40), "0.00000000000000000000000000000000000000");
    EXPECT_EQ(digits.substr(325, 20), "49406564584124654417");
    EXPECT_EQ(digits.back(), '5');
}

// digits hold the value with the point after pointAt of them: "2675", 1 is 2.675, "1", 24 is 10^23
// and "5", -323 is 0.5 times 10^-323.
struct ShortestCase {
    const char* name;
    double value;
    bool single; // the value as a float
    const char* digits;
    int pointAt;
};

class ShortestTest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestTest, GivesDigitsAndPoint)
{
    const auto& c = GetParam();
    // A single value is narrowed to float first, so the float overload picks the shortest digits
    // among float neighbours; 0.1f still gives "1".
    const exact::Decimal d = c.single ? exact::ShortestDigits(static_cast<float>(c.value)) : exact::ShortestDigits(c.value);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.pointAt, c.pointAt);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShortestTest,
    ::testing::Values(ShortestCase{"zero", 0.0, false, "0", 1}, ShortestCase{"tenth", 0.1, false, "1", 0},
                      ShortestCase{"float_tenth", 0.1, true, "1", 0},
                      ShortestCase{"below_half_way", 2.675, false, "2675", 1},
                      ShortestCase{"power_of_ten_nearest_below", 1e23, false, "1", 24},
                      ShortestCase{"smallest_subnormal", 5e-324, false, "5", -323},
                      ShortestCase{"largest", 1.7976931348623157e308, false, "17976931348623157", 309},
                      ShortestCase{"float_largest", 3.4028234663852886e38, true, "34028235", 39},
                      ShortestCase{"float_smallest", 1.401298464324817e-45, true, "1", -44},
                      // Two as short and as near: the even last digit.
                      ShortestCase{"tie_to_even_down", 1125899906842624.25, false, "11258999068426242", 16},
                      ShortestCase{"tie_to_even_up", 1125899906842624.75, false, "11258999068426248", 16},
                      ShortestCase{"float_tie_to_even_down", 2097152.25, true, "20971522", 7},
                      // The bottom of a binade: the neighbour below is nearer.
                      ShortestCase{"binade_bottom", 0x1p-24, false, "5960464477539063", -7},
                      // The midpoint to the neighbour below, which reads back
                      // to this value as its mantissa is even.
                      ShortestCase{"lower_midpoint_itself", 10000000030000001024.0, false, "1000000003", 20}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
    const char* name;
    double value;
    bool single;
    Pattern pattern;
    const char* text; // with ","; the same digits with "."
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// Flow writes two decimals and drops a final zero to leave one, while Tenths writes one: 9.995 in
// Flow rounds to 10.00 and is written 10,0, and a value that rounds to zero, such as -0.04 in
// Tenths, loses its sign. Each case must come out the same from both formatters and with both
// separators.
TEST_P(FormatTest, CoreAndExactWriteTheWorkedText)
{
    const auto& c = GetParam();
    std::string dotted = c.text;
    if (const auto at = dotted.find(','); at != std::string::npos)
        dotted[at] = '.';
    for (const auto& [separator, text] : {std::pair{',', std::string(c.text)}, std::pair{'.', dotted}}) {
        if (c.single) {
            const float v = static_cast<float>(c.value);
            EXPECT_EQ(exact::FormatPattern(v, exactPattern(c.pattern), separator), text) << "exact";
            EXPECT_EQ(FormatPattern(v, c.pattern, separator), text) << "core";
        } else {
            EXPECT_EQ(exact::FormatPattern(c.value, exactPattern(c.pattern), separator), text) << "exact";
            EXPECT_EQ(FormatPattern(c.value, c.pattern, separator), text) << "core";
        }
    }
}

// Formatting works from the shortest digits, not the full binary value: the largest double's 17
// shortest digits with pointAt 309 are followed by 292 zeros, just as 1e23 is written as a one and
// 23 zeros although its binary value is below 10^23.
const std::string kLargestTenths = "17976931348623157" + std::string(292, '0') + ",0";

// Half-way on the shortest digits rounds away from zero, whichever side of
// the half the binary value lies.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTest,
    ::testing::Values(FormatCase{"half_binary_below", 2.675, false, Pattern::Flow, "2,68"},
                      FormatCase{"half_binary_below_negative", -2.675, false, Pattern::Flow, "-2,68"},
                      FormatCase{"half_binary_below_one", 1.005, false, Pattern::Flow, "1,01"},
                      FormatCase{"half_binary_above", 2.165, false, Pattern::Flow, "2,17"},
                      FormatCase{"half_exact", 0.125, false, Pattern::Flow, "0,13"},
                      FormatCase{"half_exact_tenths", 0.25, false, Pattern::Tenths, "0,3"},
                      FormatCase{"below_half_tenths", 0.125, false, Pattern::Tenths, "0,1"},
                      FormatCase{"half_negative_tenths", -0.05, false, Pattern::Tenths, "-0,1"},
                      FormatCase{"small_negative_no_sign", -0.04, false, Pattern::Tenths, "0,0"},
                      FormatCase{"carry_into_integer", 9.995, false, Pattern::Flow, "10,0"},
                      FormatCase{"carry_tenths", 99.95, false, Pattern::Tenths, "100,0"},
                      FormatCase{"nearest_below_power_of_ten", 1e23, false, Pattern::Flow,
                                 "100000000000000000000000,0"},
                      FormatCase{"largest", 1.7976931348623157e308, false, Pattern::Tenths, kLargestTenths.c_str()},
                      FormatCase{"smallest", 5e-324, false, Pattern::Flow, "0,0"},
                      FormatCase{"shortest_tie_even", 1125899906842624.25, false, Pattern::Flow, "1125899906842624,2"},
                      FormatCase{"shortest_on_the_lower_midpoint", 10000000030000001024.0, false, Pattern::Flow,
                                 "10000000030000000000,0"},
                      FormatCase{"float_half_binary_below", 10.605, true, Pattern::Flow, "10,61"},
                      FormatCase{"float_half_tenths", 32.55, true, Pattern::Tenths, "32,6"},
                      FormatCase{"float_shortest_tie_even", 2097152.25, true, Pattern::Flow, "2097152,2"},
                      FormatCase{"float_shortest_tie_even_up", 2097152.75, true, Pattern::Tenths, "2097152,8"},
                      FormatCase{"float_negative_zero", -0.0, true, Pattern::Flow, "0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    std::string text;
    double value;
};

class ReadTest : public ::testing::TestWithParam<ReadCase> {};

// Both readers must give the worked value's exact bits, so a sign lost on zero or a slip in the
// last bit fails.
TEST_P(ReadTest, CoreAndExactReadTheWorkedValue)
{
    const auto& c = GetParam();
    EXPECT_EQ(bitsOf(exact::EntryValue(c.text)), bitsOf(c.value)) << "exact, text [" << c.text << "]";
    EXPECT_EQ(bitsOf(EntryValue(c.text)), bitsOf(c.value)) << "core, text [" << c.text << "]";
}

// In the case below this text, the last digit 2 is replaced by 1 and ,9 is appended, which puts
// that text 0.1 under this one, so it reads to the largest double instead of infinity.
const std::string kOverflowTie =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633028641669"
    "28879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700698555713669596228"
    "42914819860834936475292719074168444365510704342711559699508093042880177904174497792";

// The cases pin the readers' rules: a comma or point is the separator and a second one ends the
// number; blanks, tabs and line feeds anywhere are skipped; d and D mark an exponent; an exponent
// with no digits is dropped; a text with no digit reads as +0.0 while -0 and an underflowing
// negative keep their sign; and 500 zeros then 1e600 make 10^-501 times 10^600, which is 1e99.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTest,
    ::testing::Values(ReadCase{"comma", "1,5", 1.5}, ReadCase{"blanks_everywhere", " \t- 1 ,\n5 ", -1.5},
                      ReadCase{"second_point_stops", "1.2.3", 1.2}, ReadCase{"point_then_comma", "1.5,3", 1.5},
                      ReadCase{"exponent_d", "25d-1", 2.5}, ReadCase{"exponent_D", "2D2", 200},
                      ReadCase{"exponent_sign_only", "3e-", 3}, ReadCase{"exponent_alone", "3e", 3},
                      ReadCase{"blank_in_exponent", "1e 2", 100}, ReadCase{"no_digit", "-.e5", 0},
                      ReadCase{"lone_minus_positive_zero", "-", 0.0}, ReadCase{"minus_zero", "-0", -0.0},
                      ReadCase{"double_sign", "--5", 0}, ReadCase{"hex", "0x10", 0},
                      ReadCase{"overflow", "1e400", kInf}, ReadCase{"underflow", "-1e-400", -0.0},
                      ReadCase{"leading_zeros_then_exponent", "0." + std::string(500, '0') + "1e600", 1e99},
                      // Exactly between two doubles: the even one.
                      ReadCase{"tie_to_even_below", "1.00000000000000011102230246251565404236316680908203125", 1.0},
                      ReadCase{"past_tie", "1.000000000000000111022302462515654042363166809082031250001",
                               1.0000000000000002},
                      ReadCase{"tie_to_even_above", "1.00000000000000033306690738754696212708950042724609375",
                               1.0000000000000004},
                      ReadCase{"overflow_tie", kOverflowTie, kInf},
                      ReadCase{"below_overflow_tie", kOverflowTie.substr(0, kOverflowTie.size() - 1) + "1,9",
                               1.7976931348623157e308},
                      ReadCase{"past_half_smallest_subnormal", "2.4703282292062327208828439643411068618252990130716239e-324",
                               5e-324},
                      ReadCase{"below_half_smallest_subnormal", "2.4703282292062327e-324", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChooserValue, CoreAndExactStopAtAComma)
{
    // The core and exact readers of chooser texts must agree bit for bit.
    for (const char* text : {"1,5", "25", "", " 3 00", "1.5,3"})
        EXPECT_EQ(bitsOf(exact::ChooserValue(text)), bitsOf(ChooserValue(text))) << text;
    // Unlike EntryValue, which reads 1,5 as 1.5, a chooser stops at the comma.
    EXPECT_EQ(exact::ChooserValue("1,5"), 1.0);
}

// The exact comma text is the reference: core FormatPattern must match it with a comma, and with a
// point once the comma is swapped for one. ResultText must match it too, except for a value equal
// to zero, positive or negative, which it writes as 0. A failing ASSERT ends only this helper, and
// the value is printed in hexfloat so that it shows exactly.
template <typename Float>
void expectSameTexts(Float value)
{
    for (Pattern p : {Pattern::Flow, Pattern::Tenths}) {
        const std::string comma = exact::FormatPattern(value, exactPattern(p), ',');
        std::string point = comma;
        if (const auto at = point.find(','); at != std::string::npos)
            point[at] = '.';
        ASSERT_EQ(FormatPattern(value, p, ','), comma) << std::hexfloat << value;
        ASSERT_EQ(FormatPattern(value, p, '.'), point) << std::hexfloat << value;
        ASSERT_EQ(ResultText(value, p, ','), value == 0 ? std::string("0") : comma) << std::hexfloat << value;
    }
}

// Random bits almost never give the bottom of a binade, where the neighbour
// below is nearer than the one above; every exponent is tried there and next to it.
TEST(CoreAgainstExact, EveryBinadeBottomGivesTheSameTexts)
{
    // Exponent fields stop short of all ones, so infinities and NaNs are left out. Fraction 0 is
    // each binade's bottom, 1 the value above it, and all ones the top just below the next power
    // of two; field 0 gives zero and the smallest subnormals.
    for (std::uint64_t field = 0; field < 0x7FF; ++field)
        for (std::uint64_t fraction : {0ull, 1ull, (1ull << 52) - 1})
            expectSameTexts(fromBits(field << 52 | fraction));
    // The same sweep for floats, with an 8-bit exponent and a 23-bit fraction.
    for (std::uint32_t field = 0; field < 0xFF; ++field) {
        for (std::uint32_t fraction : {0u, 1u, (1u << 23) - 1}) {
            const std::uint32_t bits = field << 23 | fraction;
            float single;
            std::memcpy(&single, &bits, sizeof single);
            expectSameTexts(single);
        }
    }
}

TEST(CoreAgainstExact, RandomBitPatternsGiveTheSameTexts)
{
    // A fixed seed makes every run draw the same values. Raw bits also bring negatives, infinities
    // and NaNs, on which both formatters must still agree, and the low 32 bits of each draw are
    // tried as a float.
    std::mt19937_64 random(20260611);
    for (int i = 0; i < 50'000; ++i) {
        const std::uint64_t bits = random();
        expectSameTexts(fromBits(bits));
        float single;
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&single, &low, sizeof single);
        expectSameTexts(single);
    }
}

// What a session types: a few digits each side of the point.
std::string typedNumber(std::mt19937_64& random)
{
    // One text in eight is negative; it has zero to seven digits, always a separator, then zero to
    // five digits, so texts such as "." or "-," come up as well.
    std::string text = random() % 8 == 0 ? "-" : "";
    for (auto n = random() % 8; n > 0; --n)
        text += static_cast<char>('0' + random() % 10);
    text += random() % 2 ? "," : ".";
    for (auto n = random() % 6; n > 0; --n)
        text += static_cast<char>('0' + random() % 10);
    return text;
}

TEST(CoreAgainstExact, TypedNumbersAndTheirFlowConversionsGiveTheSameTexts)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 50'000; ++i) {
        const std::string text = typedNumber(random);
        const double value = EntryValue(text);
        ASSERT_EQ(bitsOf(value), bitsOf(exact::EntryValue(text))) << text;
        expectSameTexts(value);
        expectSameTexts(static_cast<float>(value));
        // The two derived values the test calls flow conversions must format the same too; each is
        // computed in the order written, multiplying before dividing.
        expectSameTexts(value * 60 / 1000);
        expectSameTexts(value / 6 * 100);
    }
}

// A decimal text whose last digit is 5 one place past the pattern's decimals,
// with few enough digits that a float holds them: it is its own shortest
// digits, so it must round away from zero, whichever way its binary value lies.
TEST(CoreAgainstExact, HalfWayTextsRoundAwayFromZero)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 20'000; ++i) {
        const Pattern pattern = random() % 2 ? Pattern::Flow : Pattern::Tenths;
        const int decimals = pattern == Pattern::Flow ? 2 : 1;
        const long scale = decimals == 2 ? 100 : 10;
        // Flow keeps up to four digits and Tenths up to five before the last one, so a text has at
        // most six significant digits, within what a float holds, and is its own shortest form as
        // a double and as a float.
        const long kept = static_cast<long>(random() % (decimals == 2 ? 10'000 : 100'000)); // five digits at most
        const bool negative = random() % 2;
        const int last = static_cast<int>(random() % 3) + 4; // 4: below half; 5: half; 6: above
        char text[40];
        // For Flow, kept 1234 with last 5 and negative gives -12.345; rounded is 1235 and the
        // expected text is -12.35. Kept 1239 with last 6 gives 12.40, which Flow trims to 12.4. In
        // Tenths, kept 0 with last 4 and negative gives -0.04, expected as 0.0 without a sign.
        std::snprintf(text, sizeof text, "%s%ld.%0*ld%d", negative ? "-" : "", kept / scale, decimals, kept % scale, last);

        const long rounded = kept + (last >= 5 ? 1 : 0);
        char expected[40];
        std::snprintf(expected, sizeof expected, "%s%ld.%0*ld", negative && rounded != 0 ? "-" : "", rounded / scale,
                      decimals, rounded % scale);
        std::string want = expected;
        if (pattern == Pattern::Flow && want.back() == '0')
            want.pop_back();

        const double value = EntryValue(text);
        ASSERT_EQ(bitsOf(value), bitsOf(exact::EntryValue(text))) << text;
        for (const auto& [what, written] :
             {std::pair{"core double", FormatPattern(value, pattern, '.')},
              std::pair{"core float", FormatPattern(static_cast<float>(value), pattern, '.')},
              std::pair{"exact double", exact::FormatPattern(value, exactPattern(pattern), '.')},
              std::pair{"exact float", exact::FormatPattern(static_cast<float>(value), exactPattern(pattern), '.')}})
            ASSERT_EQ(written, want) << what << " of " << text;
    }
}

// The exact midpoint between a double and the next one up, as a decimal text.
std::string midpointText(std::uint64_t bits)
{
    // For a positive double, the midpoint to the next one up is (2m+1) times 2^e, where m is the
    // mantissa with its hidden bit set for normals and e is one below the last bit's exponent; for
    // 1.0, m is 2^52 and e is -53, giving 1 + 2^-53.
    const std::uint64_t field = bits >> 52, fraction = bits & ((std::uint64_t(1) << 52) - 1);
    const std::uint64_t mantissa = field == 0 ? fraction : fraction | (std::uint64_t(1) << 52);
    const int exponent = (field == 0 ? -1074 : static_cast<int>(field) - 1075) - 1;
    BigUnsigned n(2 * mantissa + 1);
    if (exponent >= 0)
        return n.multiplyByPower(2, static_cast<std::uint64_t>(exponent)).digits();
    // With e negative, n times 2^e equals n times 5^-e over 10^-e, so the digits of n times 5^-e
    // take a point -e places from the right, padded with zeros to leave one digit before it.
    std::string digits = n.multiplyByPower(5, static_cast<std::uint64_t>(-exponent)).digits();
    const auto fractionLength = static_cast<std::size_t>(-exponent);
    if (digits.size() <= fractionLength)
        digits.insert(0, fractionLength + 1 - digits.size(), '0');
    return digits.insert(digits.size() - fractionLength, 1, '.');
}

// The same text less a little: its last digit one less (borrowing), then nines.
std::string justBelow(std::string text)
{
    // Walks from the right past the point, turning zeros to nines until a nonzero digit can be
    // lowered; with the appended 9, the text ends one unit of its new last place below the input,
    // as 1.5 becomes 1.49.
    for (auto at = text.size(); at-- > 0;) {
        if (text[at] == '.')
            continue;
        if (text[at] != '0') {
            --text[at];
            break;
        }
        text[at] = '9';
    }
    return text + (text.find('.') == std::string::npos ? ".9" : "9");
}

TEST(CoreAgainstExact, TextsAtAndBesideMidpointsReadToTheRightNeighbour)
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 3'000; ++i) {
        // Any positive finite double but the largest, whose next one up is infinity (a row above).
        const std::uint64_t bits = random() % 0x7FEF'FFFF'FFFF'FFFF;
        const double below = fromBits(bits), above = fromBits(bits + 1);
        // A tie reads to the neighbour whose lowest mantissa bit is 0, the even one, which the
        // parity of bits tells.
        const double even = bits % 2 == 0 ? below : above;
        const std::string tie = midpointText(bits);
        const std::string past = tie + (tie.find('.') == std::string::npos ? ".1" : "1");
        // The tie itself, the tie with a 1 appended, the justBelow text and the negated tie must
        // read to the even neighbour, the upper one, the lower one and the negated even one.
        for (const auto& [text, expected] : {std::pair{tie, even}, std::pair{past, above},
                                             std::pair{justBelow(tie), below}, std::pair{"-" + tie, -even}}) {
            ASSERT_EQ(bitsOf(EntryValue(text)), bitsOf(expected)) << "core, " << text;
            ASSERT_EQ(bitsOf(exact::EntryValue(text)), bitsOf(expected)) << "exact, " << text;
        }
    }
}

// Texts made of what a session types, in any order.
TEST(CoreAgainstExact, ScrambledTextsReadTheSame)
{
    // Digits fill 19 of the 37 keys so that most texts hold some; the rest are both separators
    // twice, two signs, four exponent letters, a blank, five letters, a tab and a line feed.
    constexpr std::string_view kKeys = "0123456789012345678.,.,-+eEdD abxyz\t\n";
    std::mt19937_64 random(5);
    for (int i = 0; i < 100'000; ++i) {
        std::string text;
        // Zero to thirteen keys, so the empty text is tried too.
        for (auto n = random() % 14; n > 0; --n)
            text += kKeys[random() % kKeys.size()];
        ASSERT_EQ(bitsOf(EntryValue(text)), bitsOf(exact::EntryValue(text))) << "[" << text << "]";
        ASSERT_EQ(bitsOf(ChooserValue(text)), bitsOf(exact::ChooserValue(text))) << "[" << text << "]";
    }
}

} // namespace
