/*
 * Gathers the pipe series the sizing can choose from: the tables generated into series_data, plus
 * a nominal series built at compile time from the main window's DN list. SizeLabel names each size
 * for a chooser in its series' own label style.
 */
#include "hydraulics/pipe_series.h"

#include "core/pipe_flow.h"
#include "hydraulics/decimal_text.h"

#include <array>

namespace {

namespace series_data {
#include "series_tables.inc" // made at build time from hydraulics/series/*.csv
} // namespace series_data

constexpr int wholeNumber(std::string_view text)
{
    // Folds the decimal digits left to right, "125" giving 1, then 12, then 125; being constexpr,
    // it lets the nominal table be built at compile time.
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// The main window's nominal diameters, each taken as the bore (and, with no
// wall, as the outside diameter): what that window assumes when it turns a
// flow and a velocity into a DN.
constexpr std::array<PipeSize, DN_SERIES.size()> nominalSizes()
{
    std::array<PipeSize, DN_SERIES.size()> sizes{};
    for (std::size_t i = 0; i < DN_SERIES.size(); ++i) {
        const int dn = wholeNumber(DN_SERIES[i]);
        // Fields in PipeSize order: designation, dn, outside, wall, inside. With wall 0, the
        // outside equals the inside and the DN itself, so inside = outside - 2 × wall holds.
        sizes[i] = {DN_SERIES[i], dn, double(dn), 0, double(dn)};
    }
    return sizes;
}
constexpr auto kNominalSizes = nominalSizes();

constexpr PipeSeries kNominal = {
    .name = "Nominal (DN as bore)",
    .standard = "none: the nominal diameters of the main window (DN_SERIES, core/pipe_flow.h) taken as the inside diameter",
    .source = "core/pipe_flow.h",
    .roughness = 0.045,
    .roughnessSource = "Moody, Friction factors for pipe flow, Trans. ASME 66 (1944) 671-684, Fig. 2: commercial steel, "
                       "0.00015 ft, as for the steel series",
    .isUs = false,
    .labelStyle = SizeLabelStyle::Dn,
    .sizes = kNominalSizes,
};

// The order here is the chooser order that AllPipeSeries hands out.
constexpr std::array<PipeSeries, 8> kAllSeries = {
    series_data::steel_en10255_medium,
    series_data::steel_asme_b36_10m_sch40,
    series_data::stainless_asme_b36_19m_sch10s,
    series_data::copper_en1057,
    series_data::copper_astm_b88_type_l,
    series_data::pe100_sdr11,
    series_data::pe100_sdr17,
    kNominal,
};

} // namespace

std::span<const PipeSeries> AllPipeSeries() { return kAllSeries; }

std::string SizeLabel(const PipeSeries& series, const PipeSize& size, char separator)
{
    const std::string dn = "DN " + std::to_string(size.dn);
    switch (series.labelStyle) {
    case SizeLabelStyle::Dn:
        return dn;
    case SizeLabelStyle::NpsThenDn:
        return std::string(size.designation) + " (" + dn + ")";
    case SizeLabelStyle::OutsideByWall:
        // The outside is written without forced decimals and the wall with at least one: 76.1 and
        // 2 with ',' give "76,1 × 2,0".
        return ExactText(size.outside, 0, separator) + " \u00d7 " + ExactText(size.wall, 1, separator);
    }
    // Reached only by a labelStyle outside the enumerators; it falls back to the designation.
    return std::string(size.designation);
}
