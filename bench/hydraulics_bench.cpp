// One full recalculation of the pipe-run window, as a keystroke runs it:
// the entries read and checked, the water at the entered temperature, the
// run through the chosen size, its texts, and the smallest size of the series
// within the limits. Measured against one keystroke of the main window in the
// same run, so the figure reads as "so many main-window keystrokes" on any
// machine.
#include "hydraulics/entry_check.h"
#include "hydraulics/pipe_run.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/result_text.h"
#include "modes/modes.h"
#include "modes/pipe_run_handlers.h"
#include "window/form1.h"
#include "window/memory_settings_store.h"
#include "window/pipe_run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Entries {
    const char* flow;
    std::size_t series;
    std::size_t size;
};

// Alternates two flows so that nothing can be carried over between iterations.
void recalculate(benchmark::State& state, Entries a, Entries b, const char* expectedVelocity, bool expectSmallest)
{
    const auto once = [](const Entries& e) {
        const EntryCheck check = CheckEntries(
            {e.flow, FlowUnit::CubicMetresPerHour, "30", "5", "70", "0.045", "1.5", "250", UnitSystem::Si});
        const PipeSeries& series = AllPipeSeries()[e.series];
        const RunResult r = CalculateRun(check.input, WaterAt(check.input.temperature), series.sizes[e.size].inside);
        RunTexts texts = ResultTexts(r, UnitSystem::Si, '.');
        const auto smallest = SmallestSize(series, check.input, check.limits);
        return std::make_pair(std::move(texts), smallest);
    };
    // The road is checked once before timing.
    const auto first = once(a);
    if (first.first.velocity != expectedVelocity || first.second.has_value() != expectSmallest) {
        state.SkipWithError("the recalculation gave other results than the worked example");
        return;
    }
    bool second = false;
    for (auto _ : state) {
        auto result = once(second ? b : a);
        benchmark::DoNotOptimize(result);
        second = !second;
    }
}

// Steel EN 10255, DN 25, 2 m³/h at 70 °C (the worked example, 0.95 m/s); the
// search stops at DN 32.
void BM_PipeRun_Recalculation(benchmark::State& state)
{
    recalculate(state, {"2", 0, 2}, {"2.5", 0, 2}, "0.95", true);
}
BENCHMARK(BM_PipeRun_Recalculation);

// PE100 SDR 11, the longest series, at a flow no size carries within the
// limits: the search walks all 18 sizes.
void BM_PipeRun_RecalculationWholeSeries(benchmark::State& state)
{
    recalculate(state, {"2000", 5, 8}, {"2100", 5, 8}, "87.33", false);
}
BENCHMARK(BM_PipeRun_RecalculationWholeSeries);

// One keystroke in the Pipe Run window through its model and handlers, as a
// binding feeds it: the flow field's Change converts into the other flow
// field, recalculates (the smallest-size search included) and writes every
// result, mark and spoken name. The hand-worked run: steel EN 10255, 70 °C,
// 30 m, ΣK 5, the smallest size within limits (DN 32 at 2 m³/h, 0.55 m/s).
void BM_PipeRunWindow_Keystroke(benchmark::State& state)
{
    MemorySettingsStore store;
    PipeRun window{store, '.'};
    PipeRunHandlers handlers{window};
    window.start();
    window.type(window.Temperature, "70");
    window.type(window.Length, "30");
    window.type(window.Fittings, "5");
    window.type(window.Flow2, "2");
    if (window.Velocity.text() != "0.55" || window.ResultSize.text() != "DN 32") {
        state.SkipWithError("the Pipe Run window did not compute its worked example");
        return;
    }
    bool second = false;
    for (auto _ : state) {
        window.type(window.Flow2, second ? "2" : "2.5");
        second = !second;
    }
}
BENCHMARK(BM_PipeRunWindow_Keystroke);

// The reference: one keystroke in the main window's DN mode through the model
// (bench/model_bench.cpp measures it on its own as BM_Keystroke_DN_LitresPerMinute).
void BM_Reference_MainWindowKeystroke(benchmark::State& state)
{
    MemorySettingsStore store;
    RecordingProgramEnd end;
    Form1 form{store, end, '.'};
    Modes modes{form};
    form.start();
    form.type(form.ComboLPM_DN, "36");
    if (form.Label18.caption() != "19.5") {
        state.SkipWithError("the main window did not compute its worked example");
        return;
    }
    bool second = false;
    for (auto _ : state) {
        form.type(form.ComboLPM_DN, second ? "36" : "3");
        second = !second;
    }
}
BENCHMARK(BM_Reference_MainWindowKeystroke);

// Prints as the console does, then each recalculation's CPU time over the
// reference's (CPU time: other work on the machine disturbs it least).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto reference = m_times.find("BM_Reference_MainWindowKeystroke");
        if (reference == m_times.end() || reference->second <= 0)
            return;
        for (const auto& [name, time] : m_times)
            if (name != reference->first)
                std::printf("%s: %.2f main-window keystrokes\n", name.c_str(), time / reference->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
