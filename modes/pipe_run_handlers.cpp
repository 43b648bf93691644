/*
 * Connects a Pipe Run window's events to the calculation. Every handler that changes an entry or a
 * choice ends in recalculate, which builds PipeRunEntries from the fields and writes each outcome
 * text back. While the handlers write fields themselves, m_writing is set, so the Change and Click
 * events those writes raise do not recalculate. Any edit or series choice drops m_before.
 */
#include "modes/pipe_run_handlers.h"

#include "core/typed_number.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"
#include "modes/pipe_run_report.h"
#include "modes/pipe_run_units.h"
#include "window/pipe_run.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

const PipeSeries& seriesAt(int index)
{
    const auto all = AllPipeSeries();
    // An index below 0 or past the end gives the first series.
    return all[index >= 0 && static_cast<std::size_t>(index) < all.size() ? static_cast<std::size_t>(index) : 0];
}

} // namespace

PipeRunHandlers::PipeRunHandlers(PipeRun& window) : m_window(window)
{
    PipeRun& w = window;
    std::vector<std::string> names;
    for (const PipeSeries& series : AllPipeSeries())
        names.emplace_back(series.name);
    w.Series.setItems(std::move(names));

    w.Series.Click.bind([this] { seriesChosen(); });
    w.PipeSize.Click.bind([this] { sizeChosen(); });
    w.Units.Click.bind([this] { unitsChosen(); });
    w.Flow1.Change.bind([this] { flowTyped(0); });
    w.Flow2.Change.bind([this] { flowTyped(1); });
    for (EntryField* field : {&w.Temperature, &w.Length, &w.Fittings, &w.VelocityLimit, &w.LossLimit})
        field->Change.bind([this] { entryTyped(); });
    w.Roughness.Change.bind([this] { roughnessTyped(); });
    w.CopyReport.Click.bind([this] { copyReport(); });
    w.Load.bind([this] { load(); });
    w.Unload.bind([this] { save(); });

    // What a new window shows before Load: SI, the first series, its smallest
    // size, the designed defaults written with the locale's separator.
    m_writing = true;
    // Rewrites each field's existing text with the window's decimal separator; m_writing keeps
    // these writes from recalculating before the units are shown.
    for (EntryField* field : {&w.Temperature, &w.Length, &w.Fittings, &w.VelocityLimit, &w.LossLimit})
        field->setText(RegionalNumber(field->text(), w.decimalSeparator()));
    w.Units.setListIndex(0);
    w.Series.setListIndex(0); // brings its sizes and roughness
    m_writing = false;
    showUnits();
    recalculate();
}

PipeRunEntries PipeRunHandlers::entries() const
{
    const PipeRun& w = m_window;
    PipeRunEntries e;
    // A negative index reads as 0: the first series, or for the size, the smallest within limits.
    e.series = static_cast<std::size_t>(std::max(w.Series.listIndex(), 0));
    e.size = static_cast<std::size_t>(std::max(w.PipeSize.listIndex(), 0));
    e.units = m_units;
    e.separator = w.decimalSeparator();
    e.flow = leadingFlow().text();
    // The leading field's unit: m_lead picks entry 0 or 1 of FlowUnitsOf(m_units), the same
    // indexing flowTyped converts with.
    e.flowUnit = FlowUnitsOf(m_units)[static_cast<std::size_t>(m_lead)];
    e.temperature = w.Temperature.text();
    e.length = w.Length.text();
    e.lossCoefficients = w.Fittings.text();
    e.roughness = w.Roughness.text();
    e.velocityLimit = w.VelocityLimit.text();
    e.lossLimit = w.LossLimit.text();
    return e;
}

const EntryField& PipeRunHandlers::leadingFlow() const { return m_lead == 0 ? m_window.Flow1 : m_window.Flow2; }

void PipeRunHandlers::write(EntryField& field, std::string text)
{
    // The previous flag is restored rather than cleared, so a write nested inside another guarded
    // section leaves that section guarded.
    const bool writing = m_writing;
    m_writing = true;
    field.setText(std::move(text));
    m_writing = writing;
}

void PipeRunHandlers::recalculate()
{
    // Returns while a handler is writing fields, so its nested events do not recalculate from
    // half-written entries.
    if (m_writing)
        return;
    PipeRun& w = m_window;
    const PipeRunOutcome o = CalculatePipeRun(entries());
    w.ResultSize.setText(o.size);
    w.OutsideWall.setText(o.outsideByWall);
    w.InsideDiameter.setText(o.insideDiameter);
    w.Velocity.setText(o.velocity);
    w.Reynolds.setText(o.reynolds);
    w.Regime.setText(o.regime);
    w.FrictionFactor.setText(o.frictionFactor);
    w.LossPerLength.setText(o.lossPerLength);
    w.RunLoss.setText(o.runLoss);
    w.Head.setText(o.head);
    w.SmallestSize.setText(o.smallestSize);
    w.setOverLimit(w.Velocity, o.velocityOverLimit);
    w.setOverLimit(w.LossPerLength, o.lossOverLimit);
    w.Status.setCaption(o.status);
}

void PipeRunHandlers::flowTyped(int field)
{
    if (m_writing)
        return;
    m_before.reset();
    m_lead = field;
    const auto units = FlowUnitsOf(m_units);
    const std::size_t from = static_cast<std::size_t>(field);
    EntryField& other = field == 0 ? m_window.Flow2 : m_window.Flow1;
    // The other field gets the conversion from this field's unit to its own, since 1 - from is the
    // other index; for example, field 1 converts from units[1] to units[0].
    write(other, ConvertedFlowText(leadingFlow().text(), units[from], units[1 - from], m_window.decimalSeparator()));
    recalculate();
}

void PipeRunHandlers::entryTyped()
{
    if (m_writing)
        return;
    m_before.reset();
    recalculate();
}

void PipeRunHandlers::roughnessTyped()
{
    if (m_writing)
        return;
    // Typing marks the roughness as the user's own; fillRoughnessFromSeries sets it back when a
    // series is chosen.
    m_roughnessFromSeries = false;
    entryTyped();
}

void PipeRunHandlers::seriesChosen()
{
    PipeRun& w = m_window;
    if (w.Series.listIndex() < 0) { // a chooser that shows nothing: not a choice the window offers
        w.Series.setListIndex(m_series >= 0 ? m_series : 0);
        return;
    }
    const PipeSeries& series = seriesAt(w.Series.listIndex());
    // The size keeps its DN where the new series has one of it.
    const int chosen = w.PipeSize.listIndex();
    int dn = 0;
    // The DN is read from the previously listed series; chooser item 0, or a first choice while
    // m_series is still -1, keeps no DN.
    if (m_series >= 0 && chosen > 0)
        dn = seriesAt(m_series).sizes[static_cast<std::size_t>(chosen - 1)].dn;
    m_series = w.Series.listIndex();
    std::vector<std::string> items{"Smallest within limits"};
    int keep = 0;
    for (std::size_t i = 0; i < series.sizes.size(); ++i) {
        items.push_back(SizeLabel(series, series.sizes[i], w.decimalSeparator()));
        // keep is the chooser index, one past the size index: a match at sizes[4] gives 5, a later
        // match replaces an earlier one, and with no match keep stays 0.
        if (dn != 0 && series.sizes[i].dn == dn)
            keep = static_cast<int>(i) + 1;
    }
    const bool writing = m_writing;
    // Refilling and setting the size chooser raises no recalculation; the single recalculation
    // comes at the end, after the roughness is refilled.
    m_writing = true;
    w.PipeSize.setItems(std::move(items));
    w.PipeSize.setListIndex(keep);
    m_writing = writing;
    m_before.reset();
    fillRoughnessFromSeries();
    recalculate();
}

void PipeRunHandlers::sizeChosen()
{
    if (m_window.PipeSize.listIndex() < 0) {
        m_window.PipeSize.setListIndex(0); // its Click recalculates
        return;
    }
    recalculate();
}

std::string PipeRunHandlers::seriesRoughness(UnitSystem units) const
{
    const double millimetres = seriesAt(m_series).roughness;
    return EntryText(units == UnitSystem::Us ? InchesFromMillimetres(millimetres) : millimetres,
                     m_window.decimalSeparator());
}

void PipeRunHandlers::fillRoughnessFromSeries()
{
    write(m_window.Roughness, seriesRoughness(m_units));
    m_roughnessFromSeries = true;
}

void PipeRunHandlers::copyReport()
{
    const PipeRunEntries e = entries();
    m_window.copyText(PipeRunReport(e, CalculatePipeRun(e)));
}
