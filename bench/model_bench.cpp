// One keystroke and one mode switch through the window model and the mode
// handlers, without any toolkit: the part of every keystroke that is ours.
#include "modes/modes.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A started window with all modes bound, as the program builds it.
struct Session {
    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form{store, end, '.'};
    Modes modes{form};
    Session() { form.start(); }
};

std::string describe(const std::string& what, const std::string& got, const std::string& wanted)
{
    return what + " shows \"" + got + "\", expected \"" + wanted + "\"";
}

// Checks a text once before timing; a benchmark that measures the wrong road is worse than none.
bool expect(benchmark::State& state, const std::string& what, const std::string& got, const std::string& wanted)
{
    if (got == wanted)
        return true;
    state.SkipWithError(describe(what, got, wanted).c_str());
    return false;
}

// Alternates two texts so that every iteration is a real change and runs the
// whole chain of recalculations, nested ones included.
void typeAlternately(benchmark::State& state, Session& s, EntryField& field, const std::string& a,
                     const std::string& b)
{
    s.form.type(field, a);
    s.form.type(field, b);
    s.form.recalcStats() = {};
    bool second = false;
    for (auto _ : state) {
        s.form.type(field, second ? b : a);
        second = !second;
    }
    state.counters["recalcs"] = benchmark::Counter(double(s.form.recalcStats().runs),
                                                   benchmark::Counter::kAvgIterations);
    state.counters["deepest"] = s.form.recalcStats().deepest;
}

// DN mode, l/min field: Recalc_DN writes m³/h, whose Change runs Recalc_DN again.
void BM_Keystroke_DN_LitresPerMinute(benchmark::State& state)
{
    Session s;
    Form1& f = s.form;
    f.type(f.ComboLPM_DN, "36");
    if (!expect(state, "Label18", f.Label18.caption(), "19.5") || !expect(state, "ComboDN_DN", f.ComboDN_DN.text(), "20") ||
        !expect(state, "ComboMPH_DN", f.ComboMPH_DN.text(), "2.16"))
        return;
    if (f.recalcStats().deepest != 2) {
        state.SkipWithError("the keystroke did not run the nested recalculation");
        return;
    }
    typeAlternately(state, s, f.ComboLPM_DN, "3", "36");
}
BENCHMARK(BM_Keystroke_DN_LitresPerMinute);

// DN mode, m³/h field: the conversion runs the other way.
void BM_Keystroke_DN_CubicMetresPerHour(benchmark::State& state)
{
    Session s;
    Form1& f = s.form;
    f.type(f.ComboMPH_DN, "2.16");
    if (!expect(state, "ComboLPM_DN", f.ComboLPM_DN.text(), "36.0") || !expect(state, "Label18", f.Label18.caption(), "19.5"))
        return;
    typeAlternately(state, s, f.ComboMPH_DN, "3", "2.16");
}
BENCHMARK(BM_Keystroke_DN_CubicMetresPerHour);

void BM_Keystroke_Velocity(benchmark::State& state)
{
    Session s;
    Form1& f = s.form;
    f.click(f.Command_Velocity);
    f.choose(f.ComboDN_Velocity, 1); // DN 20
    f.type(f.ComboLPM_Velocity, "36");
    if (!expect(state, "ComboMPH_Velocity", f.ComboMPH_Velocity.text(), "2.16") ||
        f.ComboVelocity_Velocity.text().empty()) {
        state.SkipWithError("Velocity mode computed nothing");
        return;
    }
    typeAlternately(state, s, f.ComboLPM_Velocity, "3", "36");
}
BENCHMARK(BM_Keystroke_Velocity);

void BM_Keystroke_Flow(benchmark::State& state)
{
    Session s;
    Form1& f = s.form;
    f.click(f.Command_Flow);
    f.choose(f.ComboDN_Flow, 1); // DN 20
    f.type(f.ComboVelocity_Flow, "2.5");
    if (f.ComboLPM_Flow.text().empty() || f.ComboMPH_Flow.text().empty()) {
        state.SkipWithError("Flow mode computed nothing");
        return;
    }
    typeAlternately(state, s, f.ComboVelocity_Flow, "2", "2.5");
}
BENCHMARK(BM_Keystroke_Flow);

// One mode switch per iteration, alternating DN -> Velocity -> DN, with values
// carried over each way (DN -> Velocity needs a chosen DN; Velocity -> DN a
// chosen Flow list).
void BM_ModeSwitch_CarryOver(benchmark::State& state)
{
    Session s;
    Form1& f = s.form;
    f.click(f.Command_Flow);
    f.choose(f.ComboDN_Flow, 1);
    f.click(f.Command_DN);
    f.type(f.ComboLPM_DN, "36");
    f.click(f.Command_Velocity);
    if (!expect(state, "ComboLPM_Velocity", f.ComboLPM_Velocity.text(), "36") ||
        !expect(state, "ComboDN_Velocity", f.ComboDN_Velocity.text(), "20"))
        return;
    f.click(f.Command_DN);
    if (!expect(state, "ComboVelocity_DN", f.ComboVelocity_DN.text(), f.ComboVelocity_Velocity.text()) ||
        !f.CalcDN.isVisible())
        return;
    bool toDn = false;
    for (auto _ : state) {
        f.click(toDn ? f.Command_DN : f.Command_Velocity);
        toDn = !toDn;
    }
}
BENCHMARK(BM_ModeSwitch_CarryOver);

} // namespace

BENCHMARK_MAIN();
