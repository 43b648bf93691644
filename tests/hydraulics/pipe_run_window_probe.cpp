// Reads Pipe Run window states on standard input, one a line, and prints
// every text the window's calculation makes of them, for window_oracle.py to
// derive independently. Fields are separated by tabs; a field's "%", tab,
// CR and LF are written %25, %09, %0D, %0A, in and out.
//
// Input lines:
//   window <series> <size> <si|us> <separator> <l/min|m3/h|gpm> <flow> <temperature> <length> <ΣK>
//          <roughness> <velocity limit> <loss limit>
//       size: "smallest" or 1 + the index of a size; the rest as typed.
//       Prints "outcome", the problem ("-" or "<entry> <fault>"), the size,
//       outside × wall, the nine result texts, the regime after the velocity's
//       Reynolds number (in the window's order), the smallest size, the marks
//       (velocity over, loss over, no size within: 0 or 1) and the status;
//       then "report" and the report's lines that carry the entries' numbers
//       and the results: the flow, the size, the results' heading, the
//       velocity, the loss per length and the status.
//   sizes <separator> <series>...
//       A window model with its handlers, started; each series chosen in
//       turn, after each "sizes", the series shown and the size chooser's items.
#include "hydraulics/pipe_series.h"
#include "modes/pipe_run_calculation.h"
#include "modes/pipe_run_handlers.h"
#include "modes/pipe_run_report.h"
#include "window/memory_settings_store.h"
#include "window/pipe_run.h"

#include "probe_names.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string unescape(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size()) {
            out += static_cast<char>(std::stoi(std::string(field.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string escape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '\t' || c == '\r' || c == '\n') {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            out += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(unescape(std::string_view(line).substr(start, tab - start)));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

void printFields(std::ostream& out, std::string_view head, const std::vector<std::string>& fields)
{
    out << head;
    for (const std::string& f : fields)
        out << '\t' << escape(f);
    out << '\n';
}

bool readFlowUnit(std::string_view text, FlowUnit& unit)
{
    if (text == "l/min")
        unit = FlowUnit::LitresPerMinute;
    else if (text == "m3/h")
        unit = FlowUnit::CubicMetresPerHour;
    else if (text == "gpm")
        unit = FlowUnit::UsGallonsPerMinute;
    else
        return false;
    return true;
}

void window(std::ostream& out, const std::vector<std::string>& a)
{
    PipeRunEntries e;
    if (a.size() != 13 || a[4].size() != 1 || !readFlowUnit(a[5], e.flowUnit)) {
        out << "error window needs 12 fields\n";
        return;
    }
    e.series = static_cast<std::size_t>(std::stoul(a[1]));
    e.size = a[2] == "smallest" ? kSmallestWithinLimits : static_cast<std::size_t>(std::stoul(a[2]));
    e.units = a[3] == "us" ? UnitSystem::Us : UnitSystem::Si;
    e.separator = a[4][0];
    e.flow = a[6];
    e.temperature = a[7];
    e.length = a[8];
    e.lossCoefficients = a[9];
    e.roughness = a[10];
    e.velocityLimit = a[11];
    e.lossLimit = a[12];
    const PipeRunOutcome o = CalculatePipeRun(e);
    const std::string problem =
        o.problem ? std::string(entryName(o.problem->entry)) + " " + faultName(o.problem->fault) : "-";
    const auto mark = [](bool on) { return std::string(on ? "1" : "0"); };
    printFields(out, "outcome",
                {problem, o.size, o.outsideByWall, o.insideDiameter, o.velocity, o.reynolds, o.regime,
                 o.frictionFactor, o.lossPerLength, o.runLoss, o.head, o.density, o.viscosity, o.smallestSize,
                 mark(o.velocityOverLimit), mark(o.lossOverLimit), mark(o.noSizeWithinLimits), o.status});

    std::vector<std::string> lines;
    const std::string report = PipeRunReport(e, o);
    for (std::size_t start = 0; start < report.size();) {
        const std::size_t end = report.find('\n', start);
        const std::string line = report.substr(start, end - start);
        for (std::string_view head :
             {"Flow:", "Size:", "Results", "Velocity:", "Loss per metre:", "Loss per 100 ft:", "Status:"})
            if (line.starts_with(head))
                lines.push_back(line);
        start = end == std::string::npos ? report.size() : end + 1;
    }
    printFields(out, "report", lines);
}

void sizes(std::ostream& out, const std::vector<std::string>& a)
{
    if (a.size() < 2 || a[1].size() != 1) {
        out << "error sizes needs a separator\n";
        return;
    }
    MemorySettingsStore store;
    PipeRun w(store, a[1][0]);
    PipeRunHandlers handlers(w);
    w.start();
    for (std::size_t i = 2; i < a.size(); ++i) {
        w.choose(w.Series, std::stoi(a[i]));
        std::vector<std::string> shown{a[i], w.Series.text()};
        shown.insert(shown.end(), w.PipeSize.items().begin(), w.PipeSize.items().end());
        printFields(out, "sizes", shown);
    }
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> a = split(line);
        if (a[0] == "window")
            window(std::cout, a);
        else if (a[0] == "sizes")
            sizes(std::cout, a);
        else
            std::cout << "error unknown line: " << escape(line) << '\n';
    }
    return 0;
}
