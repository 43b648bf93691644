#pragma once

#include <span>
#include <string>
#include <string_view>

// The pipe series a run can be sized in. Each table lives as data in
// hydraulics/series/<name>.csv with its standard, its sources and its
// roughness; the build turns it into the arrays behind AllPipeSeries().

// How a size is named in a chooser.
enum class SizeLabelStyle {
    Dn,            // "DN 25"
    NpsThenDn,     // "1-1/4 (DN 32)": US series name the NPS (or standard size) first
    OutsideByWall, // "28 × 1.5": tubes ordered by outside diameter and wall, in mm
};

// One size. Lengths in mm; inside = outside - 2 × wall exactly as the table
// states it (the build checks the table's arithmetic).
struct PipeSize {
    std::string_view designation; // the series' own size: "25", "1-1/4", "28"
    int dn = 0;                   // the DN it stands for; 0 for tubes named by outside diameter
    double outside = 0;
    double wall = 0;
    double inside = 0;
};

struct PipeSeries {
    std::string_view name;            // short text for a chooser, e.g. "Steel EN 10255 medium"
    std::string_view standard;        // the standard and table the sizes come from
    std::string_view source;          // the second source the sizes were checked against
    double roughness = 0;             // absolute roughness in mm, the series' default
    std::string_view roughnessSource; // where that roughness value comes from
    bool isUs = false;                // a US series: the window shows NPS and US units first
    SizeLabelStyle labelStyle = SizeLabelStyle::Dn;
    std::span<const PipeSize> sizes;  // smallest bore first, bores strictly growing
};

// Every series in chooser order: steel EN 10255, steel schedule 40, stainless
// schedule 10S, copper EN 1057, copper type L, PE100 SDR 11, PE100 SDR 17, and
// last "Nominal (DN as bore)", the main window's nominal diameters taken as the
// inside diameter, for comparison with it.
std::span<const PipeSeries> AllPipeSeries();

// The chooser text of a size, its decimals written with `separator` ("," or
// anything else for "."): "DN 25", "1-1/4 (DN 32)", "76,1 × 2,0".
std::string SizeLabel(const PipeSeries& series, const PipeSize& size, char separator);
