/*
 * Builds the plain-text report section by section, appending captioned lines to one string through
 * Lines: the title, the inputs as typed, then either the results or a line saying there are none,
 * then the status, the method and the chosen series' sources. PipeRunReport looks the series up
 * once and passes it to both the inputs and the series sections, so the two always name the same
 * one. The result values are copied as texts from the outcome passed in.
 */
#include "modes/pipe_run_report.h"

#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"
#include "modes/pipe_run_calculation.h"
#include "modes/pipe_run_units.h"

#include <string_view>

namespace {

// An entry as typed, on one line: a pasted line break or tab would break the report's layout.
std::string oneLine(std::string_view text)
{
    // Every control character and DEL becomes a space, so the length stays the same. An empty
    // entry shows as (empty), so the line never ends at the colon.
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return line.empty() ? "(empty)" : line;
}

class Lines {
public:
    // Writes "caption: value", then the unit and the note, each after a space and only when given,
    // then a line end; add("Flow", "60", "l/min") gives "Flow: 60 l/min".
    void add(std::string_view caption, std::string_view value, std::string_view unit = {}, std::string_view note = {})
    {
        m_text.append(caption).append(": ").append(value);
        if (!unit.empty())
            m_text.append(" ").append(unit);
        if (!note.empty())
            m_text.append(" ").append(note);
        m_text += '\n';
    }
    void line(std::string_view text) { m_text.append(text) += '\n'; }
    // Moves the text out, so call it once, after the last line.
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

void addInputs(Lines& out, const PipeRunEntries& e, const PipeSeries& series)
{
    out.line("Inputs");
    out.add("Pipe series", series.name);
    // e.size counts the series' sizes from 1. The sentinel, or an index past the last size, reads
    // as "Smallest within limits".
    const bool chosen = e.size != kSmallestWithinLimits && e.size <= series.sizes.size();
    out.add("Size", chosen ? SizeLabel(series, series.sizes[e.size - 1], e.separator) : "Smallest within limits");
    const auto flowUnits = FlowUnitsOf(e.units);
    // The note gives the flow in the system's other flow unit: 60 l/min in SI adds "(3.6 m³/h)".
    // ConvertedFlowText returns "" for a flow it does not accept, and then no note is written.
    const FlowUnit other = e.flowUnit == flowUnits[0] ? flowUnits[1] : flowUnits[0];
    const std::string converted = ConvertedFlowText(e.flow, e.flowUnit, other, e.separator);
    std::string note;
    if (!converted.empty())
        note = "(" + converted + " " + std::string(FlowUnitSymbol(other)) + ")";
    // An empty entry shows no unit, and oneLine shows it as (empty) instead of a blank value.
    out.add("Flow", oneLine(e.flow), e.flow.empty() ? "" : FlowUnitSymbol(e.flowUnit), note);
    const auto entry = [&](std::string_view caption, RunEntry which, const std::string& text) {
        out.add(caption, oneLine(text), text.empty() ? "" : EntryUnitSymbol(which, e.units));
    };
    entry("Water temperature", RunEntry::Temperature, e.temperature);
    entry("Length", RunEntry::Length, e.length);
    entry("Fittings \u03a3K", RunEntry::LossCoefficients, e.lossCoefficients);
    entry("Roughness", RunEntry::Roughness, e.roughness);
    entry("Velocity limit", RunEntry::VelocityLimit, e.velocityLimit);
    entry("Loss limit", RunEntry::LossLimit, e.lossLimit);
}

void addResults(Lines& out, const PipeRunEntries& e, const PipeRunOutcome& o)
{
    const UnitSystem u = e.units;
    const std::string_view over = "(over the limit)";
    std::string heading = "Results for " + o.size;
    // When outsideByWall is given, it is written into the heading in the inside diameter's unit.
    if (!o.outsideByWall.empty())
        heading += ", " + o.outsideByWall + " " + std::string(UnitSymbol(Quantity::InsideDiameter, u));
    out.line(heading);
    out.add("Inside diameter", o.insideDiameter, UnitSymbol(Quantity::InsideDiameter, u));
    out.add("Velocity", o.velocity, UnitSymbol(Quantity::Velocity, u), o.velocityOverLimit ? over : "");
    out.add("Reynolds number", o.reynolds);
    out.add("Flow regime", o.regime);
    out.add("Friction factor (Darcy)", o.frictionFactor);
    out.add(u == UnitSystem::Us ? "Loss per 100 ft" : "Loss per metre", o.lossPerLength,
            UnitSymbol(Quantity::LossPerLength, u), o.lossOverLimit ? over : "");
    out.add("Loss of the run", o.runLoss, UnitSymbol(Quantity::RunLoss, u));
    out.add("Head", o.head, UnitSymbol(Quantity::Head, u));
    out.add("Water density", o.density, UnitSymbol(Quantity::Density, u));
    out.add("Water viscosity", o.viscosity, UnitSymbol(Quantity::Viscosity, u));
    out.add("Smallest size within limits", o.smallestSize);
}

void addMethod(Lines& out)
{
    // The method lines are fixed text and are not read from the calculation, so a change to its
    // formulas or limits has to be made here as well.
    out.line("Method");
    out.line("Loss per length by Darcy-Weisbach: R = f / d \u00b7 \u03c1v\u00b2/2; loss of the run "
             "\u0394p = R \u00b7 L + \u03a3K \u00b7 \u03c1v\u00b2/2; "
             "head = \u0394p / (\u03c1 \u00b7 9.80665 m/s\u00b2).");
    out.line("Friction factor: 64/Re below Re = 2040 (laminar); Colebrook-White from there on, also for the "
             "transitional range up to Re = 4000.");
    out.line("Water at 0.5 MPa: density from IAPWS-IF97 region 1, viscosity from the IAPWS 2008 formulation.");
}

void addSeries(Lines& out, const PipeSeries& s, char separator)
{
    out.line("Pipe series");
    out.add("Series", s.name);
    out.add("Standard", s.standard);
    out.add("Sizes checked against", s.source);
    // The series' roughness is written unconverted, in mm, in both unit systems, with its source
    // beside it.
    out.add("Default roughness", EntryText(s.roughness, separator), "mm", "(" + std::string(s.roughnessSource) + ")");
}

} // namespace

std::string PipeRunReport(const PipeRunEntries& e, const PipeRunOutcome& o)
{
    const auto all = AllPipeSeries();
    // A series index past the list falls back to the first series instead of reading outside it.
    const PipeSeries& series = all[e.series < all.size() ? e.series : 0];
    Lines out;
    out.line("Pipe Run");
    out.line("");
    addInputs(out, e, series);
    out.line("");
    // When an entry has a problem, the results are replaced by one line; the status is written in
    // both cases.
    if (o.problem) {
        out.line("Results: none until the entries are mended");
    } else {
        addResults(out, e, o);
    }
    out.add("Status", o.status);
    out.line("");
    addMethod(out);
    out.line("");
    addSeries(out, series, e.separator);
    return out.take();
}
