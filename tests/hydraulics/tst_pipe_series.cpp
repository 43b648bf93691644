// The series a chooser lists: their order, names, sizes and labels. (The
// rows themselves are compared with python3-fluids and the data files by
// differential_test.py; the build checks each row's arithmetic.)
#include "hydraulics/pipe_series.h"

#include "core/pipe_flow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PipeSeries, ChooserOrderNamesAndUnits)
{
    const auto series = AllPipeSeries();
    const struct {
        const char* name;
        bool isUs;
        double roughness;
        std::size_t sizes;
    } expected[] = {
        {"Steel EN 10255 medium", false, 0.045, 14},   {"Steel ASME B36.10M Sch 40", true, 0.045, 14},
        {"Stainless ASME B36.19M Sch 10S", true, 0.015, 14}, {"Copper EN 1057", false, 0.0015, 11},
        {"Copper ASTM B88 type L", true, 0.0015, 9},  {"PE100 SDR 11", false, 0.007, 18},
        {"PE100 SDR 17", false, 0.007, 16},            {"Nominal (DN as bore)", false, 0.045, 14},
    };
    ASSERT_EQ(series.size(), std::size(expected));
    for (std::size_t i = 0; i < series.size(); ++i) {
        EXPECT_EQ(series[i].name, expected[i].name);
        EXPECT_EQ(series[i].isUs, expected[i].isUs) << expected[i].name;
        EXPECT_EQ(series[i].roughness, expected[i].roughness) << expected[i].name;
        EXPECT_EQ(series[i].sizes.size(), expected[i].sizes) << expected[i].name;
        EXPECT_FALSE(series[i].standard.empty());
        EXPECT_FALSE(series[i].source.empty());
        EXPECT_FALSE(series[i].roughnessSource.empty());
    }
}

// The smallest-size search walks each series from its first size: bores must grow.
TEST(PipeSeries, BoresGrow)
{
    for (const PipeSeries& s : AllPipeSeries())
        for (std::size_t i = 1; i < s.sizes.size(); ++i)
            EXPECT_GT(s.sizes[i].inside, s.sizes[i - 1].inside) << s.name << " " << s.sizes[i].designation;
}

TEST(PipeSeries, NominalIsTheMainWindowsList)
{
    const PipeSeries& nominal = AllPipeSeries().back();
    ASSERT_EQ(nominal.sizes.size(), DN_SERIES.size());
    for (std::size_t i = 0; i < DN_SERIES.size(); ++i) {
        EXPECT_EQ(nominal.sizes[i].designation, DN_SERIES[i]);
        EXPECT_EQ(nominal.sizes[i].inside, std::stod(std::string(DN_SERIES[i])));
    }
}

struct LabelCase {
    const char* name;
    std::size_t series;
    std::size_t size;
    char separator;
    const char* label;
};

class Label : public ::testing::TestWithParam<LabelCase> {};

TEST_P(Label, ReadsAsTheChooserShowsIt)
{
    const LabelCase& c = GetParam();
    const PipeSeries& s = AllPipeSeries()[c.series];
    EXPECT_EQ(SizeLabel(s, s.sizes[c.size], c.separator), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Series, Label,
    ::testing::Values(LabelCase{"en10255_dn25", 0, 2, '.', "DN 25"}, LabelCase{"en10255_dn300", 0, 13, '.', "DN 300"},
                      LabelCase{"sch40_half", 1, 0, '.', "1/2 (DN 15)"},
                      LabelCase{"sch40_one_and_a_quarter", 1, 3, ',', "1-1/4 (DN 32)"},
                      LabelCase{"sch10s_twelve", 2, 13, '.', "12 (DN 300)"},
                      LabelCase{"copper_76", 3, 8, '.', "76.1 \u00d7 2.0"},
                      LabelCase{"copper_76_comma", 3, 8, ',', "76,1 \u00d7 2,0"},
                      LabelCase{"type_l_four", 4, 8, '.', "4 (DN 100)"},
                      LabelCase{"pe_110", 5, 8, '.', "110 \u00d7 10.0"},
                      LabelCase{"pe_sdr17_32", 6, 0, ',', "32 \u00d7 2,0"},
                      LabelCase{"nominal_dn15", 7, 0, '.', "DN 15"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
