#pragma once

#include "hydraulics/units.h"
#include "modes/pipe_run_calculation.h"

#include <optional>
#include <string>

class EntryField;
class PipeRun;

// Drives a Pipe Run window as the modes drive the main window: fills its
// choosers, recalculates on every keystroke and choice, keeps the two flow
// fields in step, converts the entries when the unit system changes, copies
// the report, and reads and writes the remembered entries at Load and
// Unload. Lives as long as the window it is bound to.
class PipeRunHandlers {
public:
    explicit PipeRunHandlers(PipeRun& window);
    PipeRunHandlers(const PipeRunHandlers&) = delete;
    PipeRunHandlers& operator=(const PipeRunHandlers&) = delete;

    // The entries and choices as the window shows them, the flow taken from
    // the flow field typed in last.
    PipeRunEntries entries() const;
    // The flow field the flow is taken from: the one typed in last (after a
    // unit switch, the one in l/min).
    const EntryField& leadingFlow() const;
    UnitSystem units() const { return m_units; }

private:
    // The entry texts of one unit system, to give back unchanged when the
    // user switches there and back without changing anything.
    struct Texts {
        UnitSystem units;
        std::string flow1, flow2, temperature, length, fittings, roughness, velocityLimit, lossLimit;
        int lead;
        bool roughnessFromSeries;
    };

    void recalculate();
    void seriesChosen();
    void sizeChosen();
    void unitsChosen();
    void flowTyped(int field);
    void entryTyped();
    void roughnessTyped();
    void copyReport();
    void load();
    void save();

    void showUnits();
    std::string seriesRoughness(UnitSystem units) const; // the series' own, as an entry text
    void fillRoughnessFromSeries();
    Texts texts() const;
    void restore(const Texts& texts);
    void convertTo(UnitSystem units);
    // Writes as the handlers' own, which start nothing.
    void write(EntryField& field, std::string text);

    PipeRun& m_window;
    UnitSystem m_units = UnitSystem::Si;
    int m_series = -1;                // the series the size chooser lists
    int m_lead = 0;                   // 0: Flow1, 1: Flow2
    bool m_roughnessFromSeries = true; // the roughness is the series' own, not typed
    bool m_writing = false;
    std::optional<Texts> m_before;    // the texts before the last unit switch, while unchanged
};
