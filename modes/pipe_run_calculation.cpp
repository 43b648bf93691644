/*
 * Turns the Pipe Run entries into every text the window shows. Each entry is first checked on its
 * own in window order, and the first wrong one ends the calculation with only a status. Otherwise
 * the entries are parsed together and the smallest size within the limits is searched for. A size
 * is then picked: the chosen one, else that smallest, else the series' largest. The run is
 * calculated for water at the entered temperature, and each result is formatted in the chosen
 * units.
 */
#include "modes/pipe_run_calculation.h"

#include "hydraulics/decimal_text.h"
#include "hydraulics/pipe_run.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"

namespace {

std::string_view entryText(const PipeRunEntries& e, RunEntry entry)
{
    switch (entry) {
    case RunEntry::Flow:
        return e.flow;
    case RunEntry::Length:
        return e.length;
    case RunEntry::LossCoefficients:
        return e.lossCoefficients;
    case RunEntry::Temperature:
        return e.temperature;
    case RunEntry::Roughness:
        return e.roughness;
    case RunEntry::VelocityLimit:
        return e.velocityLimit;
    case RunEntry::LossLimit:
        return e.lossLimit;
    }
    return {};
}

// The first wrong entry in the window's order (CheckEntries reports its own order).
std::optional<EntryProblem> firstProblem(const PipeRunEntries& e)
{
    // The loop follows kPipeRunEntryOrder, so when both the flow and the temperature are wrong,
    // the flow is the one reported.
    for (RunEntry entry : kPipeRunEntryOrder)
        if (const auto fault = CheckEntry(entry, entryText(e, entry), e.units, e.separator, e.flowUnit))
            return EntryProblem{entry, *fault};
    return std::nullopt;
}

std::string outsideByWallText(const PipeSize& size, UnitSystem units, char separator)
{
    if (size.wall == 0) // the nominal series has no wall: the bore is all it knows
        return {};
    const std::string times = " \u00d7 ";
    // In US units both values are converted from millimetres to inches and written with 3 decimals
    // by FixedText; in SI the millimetres go to ExactText with 0 and 1.
    if (units == UnitSystem::Us)
        return FixedText(InchesFromMillimetres(size.outside), 3, separator) + times +
               FixedText(InchesFromMillimetres(size.wall), 3, separator);
    return ExactText(size.outside, 0, separator) + times + ExactText(size.wall, 1, separator);
}

std::string statusText(const PipeRunOutcome& o, bool noFlow)
{
    std::string over;
    if (o.velocityOverLimit && o.lossOverLimit)
        over = "Velocity and loss over the limits";
    else if (o.velocityOverLimit)
        over = "Velocity over the limit";
    else if (o.lossOverLimit)
        over = "Loss over the limit";
    if (o.noSizeWithinLimits) // the marks say what is over
        return "No size of this series is within the limits: the largest is shown";
    if (!over.empty())
        return over;
    return noFlow ? "Within limits (no flow)" : "Within limits";
}

} // namespace

std::string RegimeText(FlowRegime regime)
{
    switch (regime) {
    case FlowRegime::NoFlow:
        return "No flow";
    case FlowRegime::Laminar:
        return "Laminar";
    case FlowRegime::Transitional:
        return "Transitional";
    case FlowRegime::Turbulent:
        return "Turbulent";
    }
    return {};
}

PipeRunOutcome CalculatePipeRun(const PipeRunEntries& e)
{
    PipeRunOutcome o;
    const auto all = AllPipeSeries();
    // An out-of-range series index falls back to the first series.
    const PipeSeries& series = all[e.series < all.size() ? e.series : 0];
    o.problem = firstProblem(e);
    if (o.problem) {
        o.status = ProblemText(*o.problem, e.units, e.flowUnit, e.separator);
        return o;
    }
    // Reached only when every entry has passed CheckEntry, so this combined check parses entries
    // that were already accepted one by one.
    const EntryCheck check = CheckEntries({e.flow, e.flowUnit, e.length, e.lossCoefficients, e.temperature,
                                           e.roughness, e.velocityLimit, e.lossLimit, e.units, e.separator});
    const std::optional<std::size_t> smallest = SmallestSize(series, check.input, check.limits);
    // The size counts from 1 after the chooser's first item, so size 3 picks sizes[2]; a size of
    // 0, or one past the series' end, leaves the choice to the search.
    const bool chosen = e.size != kSmallestWithinLimits && e.size <= series.sizes.size();
    // The default is the largest size, which is kept when nothing was chosen and no size is within
    // the limits.
    std::size_t index = series.sizes.size() - 1;
    if (chosen)
        index = e.size - 1;
    else if (smallest)
        index = *smallest;
    o.noSizeWithinLimits = !chosen && !smallest;

    const PipeSize& size = series.sizes[index];
    // The water's density and viscosity come from WaterAt at the entered temperature, and the
    // picked size's inside diameter feeds the run.
    const RunResult r = CalculateRun(check.input, WaterAt(check.input.temperature), size.inside);
    RunTexts t = ResultTexts(r, e.units, e.separator);
    o.size = SizeLabel(series, size, e.separator);
    o.outsideByWall = outsideByWallText(size, e.units, e.separator);
    o.insideDiameter = std::move(t.insideDiameter);
    o.velocity = std::move(t.velocity);
    o.reynolds = std::move(t.reynolds);
    o.regime = RegimeText(r.regime);
    o.frictionFactor = std::move(t.frictionFactor);
    o.lossPerLength = std::move(t.lossPerLength);
    o.runLoss = std::move(t.runLoss);
    o.head = std::move(t.head);
    o.density = std::move(t.density);
    o.viscosity = std::move(t.viscosity);
    o.smallestSize = smallest ? SizeLabel(series, series.sizes[*smallest], e.separator) : kNoSizeWithinLimits;
    // The same comparison as the smallest-size search: equal counts as within.
    o.velocityOverLimit = r.velocity > check.limits.velocity;
    o.lossOverLimit = r.lossPerLength > check.limits.lossPerLength;
    o.status = statusText(o, r.regime == FlowRegime::NoFlow);
    return o;
}
