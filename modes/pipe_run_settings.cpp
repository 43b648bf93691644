// What the Pipe Run window remembers per user, beside its position: the
// series, the unit system and the entries that describe the installation
// rather than the run at hand (the flow and the size are not kept). Each is
// read at Load and written at Unload as text in the stored unit system; a
// stored value the window would not accept leaves the default in place.
// Numbers are stored plain ("1000.5"), as any region reads them, and shown in
// the region's decimal mark: a change of region reads them as they were meant.
#include "core/typed_number.h"
#include "hydraulics/pipe_series.h"
#include "modes/pipe_run_handlers.h"
#include "window/form1.h"
#include "window/pipe_run.h"
#include "window/settings_store.h"

#include <array>
#include <optional>
#include <string_view>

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

// A stored number in the region's mark; none for a text that is no number
// (entries stored before numbers were stored plain read the same way).
std::optional<std::string> shownText(std::string_view stored, char decimalMark)
{
    const std::optional<std::string> plain = PlainNumber(stored, '.');
    if (!plain)
        return std::nullopt;
    return RegionalNumber(*plain, decimalMark);
}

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
    const char mark = w.decimalSeparator();
    for (const Kept& kept : kKept) {
        const std::optional<std::string> text = shownText(read(kept.key, ""), mark);
        if (text && !CheckEntry(kept.entry, *text, m_units, mark))
            write(w.*kept.field, *text);
    }
    const std::optional<std::string> roughness = shownText(read("Roughness", ""), mark);
    if (roughness && !CheckEntry(RunEntry::Roughness, *roughness, m_units, mark)) {
        write(w.Roughness, *roughness);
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
    // A text that is no number is kept as typed; Load will not take it.
    const auto stored = [&](const EntryField& field) {
        return PlainNumber(field.text(), w.decimalSeparator()).value_or(field.text());
    };
    write("Units", m_units == UnitSystem::Us ? kUnitsUs : kUnitsSi);
    write("Series", AllPipeSeries()[static_cast<std::size_t>(std::max(m_series, 0))].name);
    for (const Kept& kept : kKept)
        write(kept.key, stored(w.*kept.field));
    write("Roughness", m_roughnessFromSeries ? std::string() : stored(w.Roughness));
}
