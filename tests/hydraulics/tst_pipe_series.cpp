// The series a chooser lists: their order, names, sizes and labels, and the
// rows of the series python3-fluids does not hold against tables typed here.
// (The schedules are compared with python3-fluids and every row with its data
// file by differential_test.py; the build checks each row's arithmetic.)
#include "hydraulics/pipe_series.h"

#include "core/pipe_flow.h"
#include "hydraulics/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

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

const PipeSeries& seriesNamed(std::string_view name)
{
    for (const PipeSeries& s : AllPipeSeries())
        if (s.name == name)
            return s;
    ADD_FAILURE() << "no series " << name;
    return AllPipeSeries().front();
}

// A row of a published table: outside diameter and wall, mm.
struct Row {
    const char* size;
    double outside;
    double wall;
};

// The series' rows of these sizes are the table's, to the 0.01 mm the tables give.
void expectRows(std::string_view series, std::initializer_list<Row> rows)
{
    const PipeSeries& s = seriesNamed(series);
    for (const Row& row : rows) {
        const PipeSize* size = nullptr;
        for (const PipeSize& z : s.sizes)
            if (z.designation == row.size)
                size = &z;
        if (!size) {
            ADD_FAILURE() << series << " has no size " << row.size;
            continue;
        }
        EXPECT_NEAR(size->outside, row.outside, 0.005) << series << " " << row.size;
        EXPECT_NEAR(size->wall, row.wall, 0.005) << series << " " << row.size;
    }
}

constexpr double kIn = kMillimetresPerInch;

// The series whose data files name a second source but no machine-readable
// one, against rows typed from another table.
TEST(PipeSeries, RowsAsPublishedTablesGiveThem)
{
    // ISO 65:1981, medium series (EN 10255 took over its outside diameters
    // and walls); EN 10220:2002, series 1 outside diameters, with the normal
    // walls of DIN 2448:1981 above DN 150.
    expectRows("Steel EN 10255 medium", {{"15", 21.3, 2.6}, {"25", 33.7, 3.2}, {"50", 60.3, 3.6}, {"80", 88.9, 4.0},
                                         {"150", 165.1, 5.0}, {"200", 219.1, 6.3}, {"300", 323.9, 7.1}});
    // DVGW GW 392:2009, copper tubes for drinking water and gas installations.
    expectRows("Copper EN 1057", {{"15", 15, 1.0}, {"22", 22, 1.0}, {"28", 28, 1.5}, {"54", 54, 2.0},
                                  {"88.9", 88.9, 2.0}, {"108", 108, 2.5}});
    // ASTM B88-20 (inch-pound), type L: outside diameter and nominal wall in inches.
    expectRows("Copper ASTM B88 type L", {{"1/2", 0.625 * kIn, 0.040 * kIn}, {"3/4", 0.875 * kIn, 0.045 * kIn},
                                          {"1", 1.125 * kIn, 0.050 * kIn}, {"2", 2.125 * kIn, 0.070 * kIn},
                                          {"4", 4.125 * kIn, 0.110 * kIn}});
    // EN 12201-2:2011+A1:2013, nominal walls of SDR 11 and SDR 17 (ISO 4427-2:2007 gives the same).
    expectRows("PE100 SDR 11", {{"20", 20, 2.0}, {"32", 32, 3.0}, {"63", 63, 5.8}, {"110", 110, 10.0},
                                {"160", 160, 14.6}, {"315", 315, 28.6}});
    expectRows("PE100 SDR 17", {{"40", 40, 2.4}, {"63", 63, 3.8}, {"90", 90, 5.4}, {"110", 110, 6.6},
                                {"160", 160, 9.5}, {"315", 315, 18.7}});
}

// Copper tube sizes are named 1/8 in below their outside diameter.
TEST(PipeSeries, CopperTypeLOutsideIsTheSizePlusAnEighth)
{
    for (const PipeSize& size : seriesNamed("Copper ASTM B88 type L").sizes) {
        const std::string_view d = size.designation; // "1", "3/4", "1-1/4"
        const auto dash = d.find('-');
        const std::string_view fraction = dash == std::string_view::npos ? d : d.substr(dash + 1);
        double inches = dash == std::string_view::npos ? 0 : std::stod(std::string(d.substr(0, dash)));
        if (const auto slash = fraction.find('/'); slash != std::string_view::npos)
            inches += std::stod(std::string(fraction.substr(0, slash))) /
                      std::stod(std::string(fraction.substr(slash + 1)));
        else
            inches += std::stod(std::string(fraction));
        EXPECT_NEAR(size.outside, (inches + 0.125) * kIn, 1e-9) << size.designation;
    }
}

// EN 12201-2 (after ISO 4065) derives the PE walls from d / (2S + 1), S the
// R10 preferred number the SDR stands for (SDR 11: S 5 = 10^0.7; SDR 17:
// S 8 = 10^0.9, so d / 16.89 rather than d / 17: 315 x 18.7 is 0.17 mm over
// 315/17), rounded to 0.1 mm, and sets no wall below 2.0 mm.
TEST(PipeSeries, PeWallsFollowTheirSdrAndTheLeastWall)
{
    const struct {
        const char* series;
        double ratio;
    } pe[] = {{"PE100 SDR 11", 2 * std::pow(10.0, 0.7) + 1}, {"PE100 SDR 17", 2 * std::pow(10.0, 0.9) + 1}};
    for (const auto& [name, ratio] : pe)
        for (const PipeSize& size : seriesNamed(name).sizes) {
            EXPECT_GE(size.wall, 2.0) << name << " " << size.designation;
            EXPECT_LE(std::fabs(size.wall - std::max(size.outside / ratio, 2.0)), 0.1 + 1e-9)
                << name << " " << size.designation;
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
