// Reads pipe-run cases on standard input, one a line, and prints what the
// hydraulics library makes of them, for comparing with independent
// implementations (differential_test.py) and, byte for byte, between builds
// (native, Windows, WebAssembly). Plain standard C++: no platform code.
//
// Input lines (numbers as decimal texts; "#" lines and blank lines are skipped):
//   water <°C>                  density and viscosity at 0.5 MPa
//   friction <Re> <ε/D>         Darcy friction factor and regime
//   series                      every series and size
//   run <series> <flow m³/h> <°C> <length m> <ΣK> <roughness mm> <v limit m/s> <R limit Pa/m>
//                               the entries checked as the window checks them, then
//                               every size of the series and the smallest within limits
//
// Output numbers have 17 significant digits, d.dddddddddddddddde±x, written from
// the shortest round-trip digits (core/float_text.h), so they read back to the
// very double and print the same everywhere. Texts are quoted.
#include "core/float_text.h"
#include "hydraulics/entry_check.h"
#include "hydraulics/friction.h"
#include "hydraulics/pipe_run.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"
#include "hydraulics/water.h"

#include <cmath>
#include "probe_names.h"

#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string digits17(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    const ShortestDecimal d = ShortestDigits(value);
    std::string digits = d.digits + std::string(17 - d.digits.size(), '0');
    std::string out = std::signbit(value) ? "-" : "";
    out += digits[0];
    out += '.';
    out.append(digits, 1, std::string::npos);
    const int exponent = value == 0 ? 0 : d.pointAt - 1;
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out;
}

double number(const std::string& text)
{
    return ReadDouble(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

const char* regimeName(FlowRegime regime)
{
    switch (regime) {
    case FlowRegime::NoFlow:
        return "none";
    case FlowRegime::Laminar:
        return "laminar";
    case FlowRegime::Transitional:
        return "transitional";
    case FlowRegime::Turbulent:
        return "turbulent";
    }
    return "?";
}

void printTexts(std::ostream& out, std::size_t index, const RunResult& r, UnitSystem units, char separator)
{
    const RunTexts t = ResultTexts(r, units, separator);
    out << "text " << index << (units == UnitSystem::Us ? " us " : " si ") << separator;
    for (const std::string* s : {&t.insideDiameter, &t.velocity, &t.reynolds, &t.frictionFactor, &t.lossPerLength,
                                 &t.runLoss, &t.head, &t.density, &t.viscosity})
        out << " \"" << *s << '"';
    out << '\n';
}

void run(std::ostream& out, const std::vector<std::string>& a)
{
    if (a.size() != 9) {
        out << "error run needs 8 values\n";
        return;
    }
    const auto series = AllPipeSeries();
    const auto seriesIndex = static_cast<std::size_t>(number(a[1]));
    if (!(number(a[1]) >= 0) || seriesIndex >= series.size()) {
        out << "error no series " << a[1] << '\n';
        return;
    }
    RunEntries entries;
    entries.flow = a[2];
    entries.flowUnit = FlowUnit::CubicMetresPerHour;
    entries.temperature = a[3];
    entries.length = a[4];
    entries.lossCoefficients = a[5];
    entries.roughness = a[6];
    entries.velocityLimit = a[7];
    entries.lossLimit = a[8];
    const EntryCheck check = CheckEntries(entries);
    if (check.problem) {
        out << "problem " << entryName(check.problem->entry) << ' ' << faultName(check.problem->fault) << '\n';
        return;
    }
    const RunInput& in = check.input;
    out << "input flow=" << digits17(in.flow) << " length=" << digits17(in.length)
        << " k=" << digits17(in.lossCoefficients) << " t=" << digits17(in.temperature)
        << " roughness=" << digits17(in.roughness) << '\n';
    const WaterProperties water = WaterAt(in.temperature);
    out << "water rho=" << digits17(water.density) << " mu=" << digits17(water.viscosity) << '\n';
    const PipeSeries& s = series[seriesIndex];
    for (std::size_t i = 0; i < s.sizes.size(); ++i) {
        const RunResult r = CalculateRun(in, water, s.sizes[i].inside);
        out << "size " << i << " d=" << digits17(r.insideDiameter) << " v=" << digits17(r.velocity)
            << " re=" << digits17(r.reynolds) << " f=" << digits17(r.frictionFactor) << " regime="
            << regimeName(r.regime) << " r=" << digits17(r.lossPerLength) << " dp=" << digits17(r.runLoss)
            << " head=" << digits17(r.head) << '\n';
        printTexts(out, i, r, UnitSystem::Si, '.');
        printTexts(out, i, r, UnitSystem::Us, ',');
    }
    const auto smallest = SmallestSize(s, in, check.limits);
    out << "smallest " << (smallest ? std::to_string(*smallest) : std::string("none")) << '\n';
}

void printSeries(std::ostream& out)
{
    const auto series = AllPipeSeries();
    for (std::size_t n = 0; n < series.size(); ++n) {
        const PipeSeries& s = series[n];
        out << "series " << n << " \"" << s.name << "\" us=" << (s.isUs ? "yes" : "no")
            << " roughness=" << digits17(s.roughness) << " sizes=" << s.sizes.size() << '\n';
        for (std::size_t i = 0; i < s.sizes.size(); ++i) {
            const PipeSize& z = s.sizes[i];
            out << "pipe " << n << ' ' << i << " \"" << z.designation << "\" dn=" << z.dn
                << " od=" << digits17(z.outside) << " wall=" << digits17(z.wall) << " id=" << digits17(z.inside)
                << " label=\"" << SizeLabel(s, z, '.') << "\" label,=\"" << SizeLabel(s, z, ',') << "\"\n";
        }
    }
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::vector<std::string> a;
        for (std::string w; words >> w;)
            a.push_back(w);
        if (a.empty() || a[0][0] == '#')
            continue;
        if (a[0] == "water" && a.size() == 2) {
            const WaterProperties w = WaterAt(number(a[1]));
            std::cout << "water " << a[1] << " rho=" << digits17(w.density) << " mu=" << digits17(w.viscosity)
                      << '\n';
        } else if (a[0] == "friction" && a.size() == 3) {
            const double re = number(a[1]);
            std::cout << "friction " << a[1] << ' ' << a[2] << " f=" << digits17(DarcyFrictionFactor(re, number(a[2])))
                      << " regime=" << regimeName(RegimeOf(re)) << '\n';
        } else if (a[0] == "series") {
            printSeries(std::cout);
        } else if (a[0] == "run") {
            run(std::cout, a);
        } else {
            std::cout << "error unknown line: " << line << '\n';
        }
    }
    return 0;
}
