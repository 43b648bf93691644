// What the Pipe Run window remembers per user, beside its position: the
// series, the unit system and the entries that describe the installation
// rather than the run at hand (the flow and the size are not kept). Each is
// read at Load and written at Unload as text in the stored unit system; a
// stored value the window would not accept leaves the default in place.
#include "hydraulics/pipe_series.h"
#include "modes/pipe_run_handlers.h"
#include "window/form1.h"
#include "window/pipe_run.h"
#include "window/settings_store.h"

#include <array>

namespace {

constexpr const char* kUnitsUs = "US";
constexpr const char* kUnitsSi = "SI";

struct Kept {
    const char* key;
    EntryField PipeRun::*field;
    RunEntry entry;
};

// The roughness is kept apart: only when typed over the series' own.
constexpr std::array<Kept, 5> kKept = {{
    {"Temperature", &PipeRun::Temperature, RunEntry::Temperature},
    {"Length", &PipeRun::Length, RunEntry::Length},
    {"Fittings", &PipeRun::Fittings, RunEntry::LossCoefficients},
    {"VelocityLimit", &PipeRun::VelocityLimit, RunEntry::VelocityLimit},
    {"LossLimit", &PipeRun::LossLimit, RunEntry::LossLimit},
}};

} // namespace

void PipeRunHandlers::load()
{
    PipeRun& w = m_window;
    SettingsStore& store = w.settings();
    const auto read = [&](const char* key, std::string_view fallback) {
        return store.read(Form1::kApplication, PipeRun::kSection, key, fallback);
    };
    // The units first: the defaults are converted into them, then the stored
    // texts, which are in them, replace the defaults.
    w.Units.setListIndex(read("Units", kUnitsSi) == kUnitsUs ? 1 : 0);
    const std::string name = read("Series", "");
    const auto all = AllPipeSeries();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            w.Series.setListIndex(static_cast<int>(i));
    for (const Kept& kept : kKept) {
        EntryField& field = w.*kept.field;
        const std::string text = read(kept.key, field.text());
        if (!CheckEntry(kept.entry, text, m_units))
            write(field, text);
    }
    const std::string roughness = read("Roughness", "");
    if (!roughness.empty() && !CheckEntry(RunEntry::Roughness, roughness, m_units)) {
        write(w.Roughness, roughness);
        m_roughnessFromSeries = false;
    }
    m_before.reset(); // a switch back must not bring the defaults back
    recalculate();
}

void PipeRunHandlers::save()
{
    PipeRun& w = m_window;
    SettingsStore& store = w.settings();
    const auto write = [&](const char* key, std::string_view value) {
        store.write(Form1::kApplication, PipeRun::kSection, key, value);
    };
    write("Units", m_units == UnitSystem::Us ? kUnitsUs : kUnitsSi);
    write("Series", AllPipeSeries()[static_cast<std::size_t>(std::max(m_series, 0))].name);
    for (const Kept& kept : kKept)
        write(kept.key, (w.*kept.field).text());
    write("Roughness", m_roughnessFromSeries ? std::string() : w.Roughness.text());
}
