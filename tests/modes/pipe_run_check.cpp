/*
 * Checks that a pipe-run window shows a consistent state. PipeRunBroken first rejects any shown
 * text that looks like inf, nan or an exponent, and any chooser with no selection. It then
 * rebuilds the entries from the window through ShownPipeRunEntries and runs CalculatePipeRun on
 * them afresh. Every result field, the status caption, the mirrored flow field and both over-limit
 * marks must match that outcome. The first mismatch comes back as a message, and the empty string
 * means all agree.
 */
#include "pipe_run_check.h"

#include "modes/pipe_run_handlers.h"
#include "modes/pipe_run_units.h"
#include "window/pipe_run.h"

#include <regex>

// The order must match outcomeResults one for one, because the two vectors are compared element by
// element.
std::vector<std::string> shownResults(const PipeRun& w)
{
    return {w.ResultSize.text(), w.OutsideWall.text(),   w.InsideDiameter.text(), w.Velocity.text(),
            w.Reynolds.text(),   w.Regime.text(),        w.FrictionFactor.text(), w.LossPerLength.text(),
            w.RunLoss.text(),    w.Head.text(),          w.SmallestSize.text()};
}

std::vector<std::string> outcomeResults(const PipeRunOutcome& o)
{
    return {o.size,           o.outsideByWall, o.insideDiameter, o.velocity, o.reynolds, o.regime,
            o.frictionFactor, o.lossPerLength, o.runLoss,        o.head,     o.smallestSize};
}

PipeRunEntries ShownPipeRunEntries(const PipeRun& w, const PipeRunHandlers& handlers)
{
    // List index 1 means US and any other index means SI; PipeRunBroken rules out negative indices
    // before it calls this.
    const bool us = w.Units.listIndex() == 1;
    // The handlers' leading flow field, compared by address, holds the flow as the user typed it;
    // the other field only mirrors it.
    const bool second = &handlers.leadingFlow() == &w.Flow2;
    PipeRunEntries e;
    e.series = static_cast<std::size_t>(w.Series.listIndex());
    e.size = static_cast<std::size_t>(w.PipeSize.listIndex());
    e.units = us ? UnitSystem::Us : UnitSystem::Si;
    e.separator = w.decimalSeparator();
    e.flow = second ? w.Flow2.text() : w.Flow1.text();
    // The flow units each field is labelled with.
    const FlowUnit first = us ? FlowUnit::UsGallonsPerMinute : FlowUnit::LitresPerMinute;
    // SI labels the fields l/min and m³/h; US labels them gpm and l/min.
    const FlowUnit other = us ? FlowUnit::LitresPerMinute : FlowUnit::CubicMetresPerHour;
    e.flowUnit = second ? other : first;
    e.temperature = w.Temperature.text();
    e.length = w.Length.text();
    e.lossCoefficients = w.Fittings.text();
    e.roughness = w.Roughness.text();
    e.velocityLimit = w.VelocityLimit.text();
    e.lossLimit = w.LossLimit.text();
    return e;
}

std::string PipeRunBroken(const PipeRun& w, const PipeRunHandlers& handlers)
{
    // Case-insensitive, so "Inf", "NaN" or a digit followed by e and a digit, as in "1e5" or
    // "2.5E-3", counts as a broken number.
    static const std::regex nonNumber("\\b(inf|nan)\\b|[0-9][eE][-+]?[0-9]", std::regex::icase);
    for (const Control* c : w.controls()) {
        if (dynamic_cast<const EntryField*>(c))
            continue; // what the user typed
        const std::string text = c->displayText() + " " + c->spokenName();
        if (std::regex_search(text, nonNumber))
            return c->name() + " shows " + text;
    }
    // This must come before ShownPipeRunEntries, which casts the indices to std::size_t, where -1
    // would become a huge index.
    if (w.Series.listIndex() < 0 || w.PipeSize.listIndex() < 0 || w.Units.listIndex() < 0)
        return "a chooser shows nothing";
    const PipeRunEntries e = ShownPipeRunEntries(w, handlers);
    const PipeRunOutcome o = CalculatePipeRun(e);
    if (shownResults(w) != outcomeResults(o))
        return "results differ from a fresh calculation";
    if (w.Status.caption() != o.status)
        return "status '" + w.Status.caption() + "' is not '" + o.status + "'";
    const bool second = &handlers.leadingFlow() == &w.Flow2;
    const bool us = e.units == UnitSystem::Us;
    // The unit of the field that is not leading, for example l/min for Flow1 when Flow2 leads in
    // SI.
    const FlowUnit other = second ? (us ? FlowUnit::UsGallonsPerMinute : FlowUnit::LitresPerMinute)
                                  : (us ? FlowUnit::LitresPerMinute : FlowUnit::CubicMetresPerHour);
    const std::string converted = ConvertedFlowText(e.flow, e.flowUnit, other, e.separator);
    // The mirrored field must equal the converted text exactly, separator included.
    if ((second ? w.Flow1.text() : w.Flow2.text()) != converted)
        return "the flow fields disagree";
    const struct {
        const ResultField& field;
        const Label& mark;
        bool over;
    } limited[] = {{w.Velocity, w.VelocityMark, o.velocityOverLimit},
                   {w.LossPerLength, w.LossPerLengthMark, o.lossOverLimit}};
    for (const auto& l : limited) {
        // A limit counts as shown only when the mark has a caption and the spoken name contains
        // the phrase, and both must equal the calculation's flag.
        const bool marked = !l.mark.caption().empty();
        const bool spoken = l.field.spokenName().find("over the limit") != std::string::npos;
        if (marked != l.over || spoken != l.over)
            return l.field.name() + ": over-limit mark, spoken name and calculation disagree";
    }
    return {};
}
