// Numbers typed into the windows after the main window: the region's mark is
// the decimal mark, the other groups thousands where it can and is the
// decimal mark where it cannot, and a text that could be read two ways is
// no number.
#include "core/typed_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TypedCase {
    const char* name;
    const char* text;
    char mark;
    std::optional<std::string> plain;
};

const std::optional<std::string> kNone;

const TypedCase kTyped[] = {
    {"plain", "12.5", '.', "12.5"},
    {"trailing_zeros_kept", "1.50", '.', "1.50"},
    {"blanks_and_plus_dropped", " +7 ", '.', "7"},
    {"negative", "-0.5", '.', "-0.5"},
    {"exponent_as_typed", "2.5E-3", '.', "2.5E-3"},
    {"point_first", ".5", '.', ".5"},
    {"trailing_point", "5.", '.', "5."},
    {"thousand", "1,000", '.', "1000"},
    {"grouped_with_decimals", "12,500.25", '.', "12500.25"},
    {"millions", "-1,234,567", '.', "-1234567"},
    {"comma_region_thousand", "1.000", ',', "1000"},
    {"comma_region_grouped", "1.000.000,5", ',', "1000000.5"},
    {"comma_region_comma", "0,045", ',', "0.045"},
    {"comma_cannot_group_one_digit", "1,5", '.', "1.5"},
    {"comma_cannot_group_four_digits", "1,0005", '.', "1.0005"},
    {"comma_cannot_group_after_zero", "0,045", '.', "0.045"},
    {"comma_cannot_group_long_whole", "1234,567", '.', "1234.567"},
    {"comma_first", ",5", '.', ".5"},
    {"comma_with_exponent", "1,5e3", '.', "1.5e3"},
    {"point_in_comma_region", "2.5", ',', "2.5"},
    {"grouping_with_exponent", "1,000e3", '.', kNone},
    {"grouping_uneven", "1,00,000", '.', kNone},
    {"grouping_then_comma", "1,000,5", '.', kNone},
    {"marks_out_of_order", "1.000,5", '.', kNone},
    {"two_decimal_marks", "1.2.3", '.', kNone},
    {"blank_inside", "1 000", '.', kNone},
    {"empty", "", '.', kNone},
    {"blank", " \t", '.', kNone},
    {"sign_only", "-", '.', kNone},
    {"mark_only", ",", '.', kNone},
    {"two_signs", "+-1", '.', kNone},
    {"bare_exponent", "1e", '.', kNone},
    {"word", "inf", '.', kNone},
    {"hex", "0x10", '.', kNone},
};

class Typed : public ::testing::TestWithParam<TypedCase> {};

TEST_P(Typed, ReadsAsMeantOrNotAtAll)
{
    const TypedCase& c = GetParam();
    EXPECT_EQ(PlainNumber(c.text, c.mark), c.plain) << "[" << c.text << "] where the mark is " << c.mark;
}

INSTANTIATE_TEST_SUITE_P(Texts, Typed, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain number shown in a region and read back there is the same number.
TEST(Typed, ShownInTheRegionReadsBackTheSame)
{
    for (const char mark : {'.', ','})
        for (const char* plain : {"1000", "0.045", "1000.50", "-2.5e3", "123.456"})
            EXPECT_EQ(PlainNumber(RegionalNumber(plain, mark), mark), plain) << plain << " in " << mark;
    EXPECT_EQ(RegionalNumber("1000.5", ','), "1000,5");
    EXPECT_EQ(RegionalNumber("1000.5", '.'), "1000.5");
}

} // namespace
