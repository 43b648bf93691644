// The "Copy report" text: what a reader of a pasted report needs to repeat
// the calculation (inputs, results, method, the series' standard).
#include "worked_runs.h"

#include "modes/pipe_run_calculation.h"
#include "modes/pipe_run_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at each newline and drops the endings; a final newline adds no empty last line, because
// getline stops at the end of input.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The match is on the whole line, so a line with anything extra, even a trailing blank, fails the
// check.
bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Calculates from the entries and hands both the entries and the results to the report, as the
// copy button's report is built.
std::string reportOf(const PipeRunEntries& e) { return PipeRunReport(e, CalculatePipeRun(e)); }

// A report pasted elsewhere should carry only '\n' endings, end with one, and show no number as
// nan, inf or in exponent form.
void expectPlainText(const std::string& report)
{
    EXPECT_EQ(report.find('\r'), std::string::npos);
    EXPECT_EQ(report.back(), '\n');
    // The exponent branch needs a digit right before the e, so "2E3" or "1e-5" match while words
    // such as "Reynolds" or "Velocity" do not.
    EXPECT_FALSE(std::regex_search(report, std::regex("nan|inf|[0-9][eE][-+]?[0-9]")));
}

// The hand-worked DN 25 run at 70 °C (see tst_pipe_run_calculation.cpp).
TEST(PipeRunReport, HoldsInputsResultsMethodAndSource)
{
    const std::string report = reportOf(SteelAt70C(3)); // DN 25
    expectPlainText(report);
    const auto lines = linesOf(report);
    // Each line must appear whole; a failure prints the missing line and the full report to
    // compare.
    for (const char* line : {
             "Pipe series: Steel EN 10255 medium",
             "Size: DN 25",
             "Flow: 2 m\u00b3/h (33.3333 l/min)",
             "Water temperature: 70 \u00b0C",
             "Length: 30 m",
             "Fittings \u03a3K: 5",
             "Roughness: 0.045 mm",
             "Velocity limit: 1.5 m/s",
             "Loss limit: 250 Pa/m",
             "Results for DN 25, 33.7 \u00d7 3.2 mm",
             "Inside diameter: 27.3 mm",
             "Velocity: 0.95 m/s",
             "Reynolds number: 62800",
             "Flow regime: Turbulent",
             "Friction factor (Darcy): 0.0251",
             "Loss per metre: 405 Pa/m (over the limit)",
             "Loss of the run: 14.35 kPa",
             "Head: 1.50 m",
             "Water density: 978.0 kg/m\u00b3", // 977.9547
             "Water viscosity: 0.404 mPa\u00b7s",
             "Smallest size within limits: DN 32",
             "Status: Loss over the limit",
         })
        EXPECT_TRUE(hasLine(lines, line)) << line << "\n" << report;
    // The method, and the series' standard and its second source.
    for (const char* words : {"Darcy-Weisbach", "Colebrook-White", "64/Re", "IAPWS-IF97 region 1", "IAPWS 2008",
                              "0.5 MPa", "EN 10255:2004+A1:2007", "BS 1387:1985", "Moody"})
        EXPECT_NE(report.find(words), std::string::npos) << words;
}

TEST(PipeRunReport, UsUnitsAndSmallestChoice)
{
    const std::string report = reportOf(Sch40At60F());
    expectPlainText(report);
    const auto lines = linesOf(report);
    // 50 gpm × 3.785411784 = 189.27059 l/min; the search gives NPS 2-1/2.
    for (const char* line : {"Size: Smallest within limits", "Flow: 50 gpm (189.271 l/min)",
                             "Water temperature: 60 \u00b0F", "Length: 100 ft", "Roughness: 0.0018 in",
                             "Loss limit: 4 ft/100 ft", "Results for 2-1/2 (DN 65), 2.874 \u00d7 0.203 in"})
        EXPECT_TRUE(hasLine(lines, line)) << line << "\n" << report;
    // Only the US caption of the loss line is checked here, not its value.
    EXPECT_NE(report.find("Loss per 100 ft: "), std::string::npos);
}

// A wrong entry: the inputs as typed (on one line each), no results, the status.
TEST(PipeRunReport, WrongEntriesAreReportedAsTyped)
{
    PipeRunEntries e = SteelAt70C(3);
    // The line break in the flow must come out as a blank ("1 2"), so each input stays on one
    // report line and linesOf still finds it.
    e.flow = "1\n2";
    // An empty length must be written as "(empty)" rather than as a bare "Length: ".
    e.length = "";
    const std::string report = reportOf(e);
    expectPlainText(report);
    const auto lines = linesOf(report);
    for (const char* line : {"Flow: 1 2 m\u00b3/h", "Length: (empty)", "Results: none until the entries are mended",
                             "Status: The flow must be a number"})
        EXPECT_TRUE(hasLine(lines, line)) << line << "\n" << report;
    // "Velocity:" with its colon does not match the kept input line "Velocity limit: ...", so this
    // checks only that the velocity result is left out.
    EXPECT_EQ(report.find("Velocity:"), std::string::npos);
}

} // namespace
