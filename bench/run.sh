#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints every figure: the keystroke and
# mode-switch benchmarks through the model, the pipe-run recalculation, and the
# keystroke through the real widgets, then
# start-up, memory and idle cost against an empty Qt window and a static
# replica of the start-up window, and instruction counts of start-up; then the
# page in headless Chromium (bench/web.sh).
# Usage: bench/run.sh [runs-each for startup.sh and web.sh, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}

bash scripts/install-deps.sh test

build=build/bench
# Release is what users run. Not -Werror: scripts/test.sh is the build that
# gates warnings; this one only has to produce numbers.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_BENCH=ON -DORVANDEL_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 2 >/dev/null

# Short runs, repeated, medians reported: enough on a quiet machine.
bench_args=(--benchmark_min_time=0.2 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)

echo "== one keystroke and one mode switch through the model"
"$build/bench/orvandel_bench_model" "${bench_args[@]}"
echo
echo "== one pipe-run recalculation (smallest-size search included) against one main-window keystroke"
"$build/bench/orvandel_bench_hydraulics" "${bench_args[@]}"
echo
echo "== one keystroke through the Qt widgets (offscreen)"
"$build/bench/orvandel_bench_widgets" "${bench_args[@]}"
echo
echo "== start-up, peak memory and idle cost against the empty window and the replica (Xvfb)"
bash bench/startup.sh "$build" "$runs"
echo
echo "== instructions from exec until 2 s after the window showed (callgrind, Xvfb)"
bash bench/instructions.sh "$build" 3
echo
echo "== the page in headless Chromium: load to ready against a static replica, transfer size, keystroke"
bash bench/web.sh "$runs"
