#!/usr/bin/env bash
# Runs the non-GUI tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for a short while on a copy of its corpus. Fails on any
# sanitizer report or fuzzer finding. Called by scripts/test.sh; prints little.
# ORVANDEL_FUZZ_SECONDS sets the time per fuzz target (default 30).
# Usage: harden.sh [sanitize|fuzz|all]   (default all: both, in that order)
set -euo pipefail
cd "$(dirname "$0")/.."
part=${1:-all}
started=$SECONDS
fuzz_seconds=${ORVANDEL_FUZZ_SECONDS:-30}

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Runs a command with its output in a log, shown only when the command fails.
quietly() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    echo "harden: failed: $*" >&2
    tail -n 60 "$log" >&2
    exit 1
  fi
}

cxx=clang++
command -v "$cxx" >/dev/null || cxx=g++

# One clang tree serves both parts: the tests and the fuzz targets are built
# with the same sanitizers, and the libraries the fuzzers steer by also carry
# the fuzzer's coverage counters (which the tests do not notice), so that
# nothing is compiled twice. Without clang, the tests alone, built with g++.
tree=build/asan
fuzz_option=-DORVANDEL_FUZZ=OFF
[ "$cxx" = clang++ ] && fuzz_option=-DORVANDEL_FUZZ=ON
mkdir -p "$tree"
quietly "$tree/configure.log" cmake -S . -B "$tree" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_GUI=OFF -DORVANDEL_SANITIZE=address,undefined "$fuzz_option"

# (a) The test suite without the window, sanitized.
if [ "$part" = sanitize ] || [ "$part" = all ]; then
quietly "$tree/build.log" cmake --build "$tree" --parallel 2
quietly "$tree/ctest.log" ctest --test-dir "$tree" --output-on-failure --no-tests=error --parallel 2
if grep -qE "runtime error|Sanitizer" "$tree/ctest.log"; then
  echo "harden: sanitizer report in $tree/ctest.log" >&2
  exit 1
fi
echo "harden: sanitized tests ($cxx): $(grep -E 'tests passed' "$tree/ctest.log")"
fi
[ "$part" = sanitize ] && exit 0

# (b) The fuzz targets, each on a fresh copy of its committed corpus.
if ! command -v clang++ >/dev/null; then
  echo "harden: clang++ not found, fuzzing skipped" >&2
  exit 1
fi
fuzz=$tree/fuzz
targets=()
for target in fuzz/corpus/*/; do targets+=("$(basename "$target")"); done
# Already built by (a) when it ran; otherwise only the fuzz targets.
quietly "$tree/build-fuzz.log" cmake --build "$tree" --parallel 2 --target "${targets[@]}"
fuzz_one() { # fuzz_one TARGET: a fresh copy of its corpus, fuzzed for $fuzz_seconds
  local target=$1 corpus=$fuzz/run/$1 runs
  rm -rf "$corpus"
  mkdir -p "$corpus" "$fuzz/artifacts"
  cp fuzz/corpus/"$target"/* "$corpus"/
  quietly "$fuzz/$target.log" "$fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/$target-" "$corpus"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzz/$target.log")
  echo "harden: $target: $runs executions in ${fuzz_seconds} s, no findings"
}
# A target runs on one core: two at a time on two cores, each as long and on a
# core of its own as when one follows another, in less wall time.
slots=1
[ "$(nproc)" -ge 2 ] && slots=2
running=0 failed=0
for target in "${targets[@]}"; do
  if [ $running -ge $slots ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ $failed -eq 0 ] || exit 1
echo "harden: done in $((SECONDS - started)) s"
