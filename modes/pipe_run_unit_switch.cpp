// The Pipe Run window's unit system: its captions, units and spoken names, and
// its entries converted to the same quantities when it changes.
#include "hydraulics/result_text.h"
#include "modes/pipe_run_handlers.h"
#include "modes/pipe_run_units.h"
#include "window/pipe_run.h"

void PipeRunHandlers::showUnits()
{
    PipeRun& w = m_window;
    const UnitSystem u = m_units;
    const auto flows = FlowUnitsOf(u);
    w.setUnit(w.Flow1, FlowUnitSymbol(flows[0]), FlowUnitWords(flows[0]));
    w.setUnit(w.Flow2, FlowUnitSymbol(flows[1]), FlowUnitWords(flows[1]));
    const auto entry = [&](Control& field, RunEntry which) {
        w.setUnit(field, EntryUnitSymbol(which, u), EntryUnitWords(which, u));
    };
    entry(w.Temperature, RunEntry::Temperature);
    entry(w.Length, RunEntry::Length);
    entry(w.Roughness, RunEntry::Roughness);
    entry(w.VelocityLimit, RunEntry::VelocityLimit);
    entry(w.LossLimit, RunEntry::LossLimit);
    const auto result = [&](Control& field, Quantity quantity) {
        w.setUnit(field, UnitSymbol(quantity, u), ResultUnitWords(quantity, u));
    };
    result(w.OutsideWall, Quantity::InsideDiameter);
    result(w.InsideDiameter, Quantity::InsideDiameter);
    result(w.Velocity, Quantity::Velocity);
    result(w.LossPerLength, Quantity::LossPerLength);
    result(w.RunLoss, Quantity::RunLoss);
    result(w.Head, Quantity::Head);
    if (u == UnitSystem::Us)
        w.setCaption(w.LossPerLength, "Loss per 100 ft:", "Loss per 100 feet");
    else
        w.setCaption(w.LossPerLength, "Loss per metre:", "Loss per metre");
}

void PipeRunHandlers::unitsChosen()
{
    PipeRun& w = m_window;
    if (w.Units.listIndex() < 0) { // a chooser that shows nothing: not a choice the window offers
        w.Units.setListIndex(m_units == UnitSystem::Us ? 1 : 0);
        return;
    }
    const UnitSystem chosen = w.Units.listIndex() == 1 ? UnitSystem::Us : UnitSystem::Si;
    if (chosen == m_units)
        return;
    if (m_before && m_before->units == chosen) {
        const Texts before = *m_before;
        m_before = texts();
        restore(before);
    } else {
        m_before = texts();
        convertTo(chosen);
    }
    m_units = chosen;
    showUnits();
    recalculate();
}

PipeRunHandlers::Texts PipeRunHandlers::texts() const
{
    const PipeRun& w = m_window;
    return {m_units,
            w.Flow1.text(),
            w.Flow2.text(),
            w.Temperature.text(),
            w.Length.text(),
            w.Fittings.text(),
            w.Roughness.text(),
            w.VelocityLimit.text(),
            w.LossLimit.text(),
            m_lead,
            m_roughnessFromSeries};
}

void PipeRunHandlers::restore(const Texts& t)
{
    PipeRun& w = m_window;
    write(w.Flow1, t.flow1);
    write(w.Flow2, t.flow2);
    write(w.Temperature, t.temperature);
    write(w.Length, t.length);
    write(w.Fittings, t.fittings);
    write(w.Roughness, t.roughness);
    write(w.VelocityLimit, t.velocityLimit);
    write(w.LossLimit, t.lossLimit);
    m_lead = t.lead;
    m_roughnessFromSeries = t.roughnessFromSeries;
}

void PipeRunHandlers::convertTo(UnitSystem units)
{
    PipeRun& w = m_window;
    const char separator = w.decimalSeparator();
    const std::string temperature = w.Temperature.text(); // the loss limit's conversion needs the old one
    const auto convert = [&](EntryField& field, RunEntry entry) {
        write(field, ConvertedEntryText(entry, field.text(), m_units, units, temperature, separator));
    };
    convert(w.LossLimit, RunEntry::LossLimit);
    convert(w.Temperature, RunEntry::Temperature);
    convert(w.Length, RunEntry::Length);
    convert(w.VelocityLimit, RunEntry::VelocityLimit);
    if (m_roughnessFromSeries)
        write(w.Roughness, seriesRoughness(units)); // from the table, not through six figures
    else
        convert(w.Roughness, RunEntry::Roughness);
    // l/min is a flow unit of both systems: its text moves to its new field
    // unchanged and leads; the other field is converted from it. A flow that
    // is not one moves as typed, to be mended in the new units.
    const auto before = FlowUnitsOf(m_units);
    const auto after = FlowUnitsOf(units);
    const EntryField& oldLead = leadingFlow();
    std::string litres = before[0] == FlowUnit::LitresPerMinute ? w.Flow1.text() : w.Flow2.text();
    if (CheckEntry(RunEntry::Flow, oldLead.text(), m_units, separator, before[static_cast<std::size_t>(m_lead)]))
        litres = oldLead.text();
    const int lead = after[0] == FlowUnit::LitresPerMinute ? 0 : 1;
    EntryField& litresField = lead == 0 ? w.Flow1 : w.Flow2;
    EntryField& otherField = lead == 0 ? w.Flow2 : w.Flow1;
    write(litresField, litres);
    write(otherField,
          ConvertedFlowText(litres, FlowUnit::LitresPerMinute, after[static_cast<std::size_t>(1 - lead)], separator));
    m_lead = lead;
}
