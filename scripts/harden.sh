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

# (a) The test suite without the window, sanitized.
if [ "$part" = sanitize ] || [ "$part" = all ]; then
asan=build/asan
mkdir -p "$asan"
quietly "$asan/configure.log" cmake -S . -B "$asan" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_GUI=OFF -DORVANDEL_SANITIZE=address,undefined
quietly "$asan/build.log" cmake --build "$asan" --parallel 2
quietly "$asan/ctest.log" ctest --test-dir "$asan" --output-on-failure --no-tests=error --parallel 2
if grep -qE "runtime error|Sanitizer" "$asan/ctest.log"; then
  echo "harden: sanitizer report in $asan/ctest.log" >&2
  exit 1
fi
echo "harden: sanitized tests ($cxx): $(grep -E 'tests passed' "$asan/ctest.log")"
fi
[ "$part" = sanitize ] && exit 0

# (b) The fuzz targets, each on a fresh copy of its committed corpus.
if ! command -v clang++ >/dev/null; then
  echo "harden: clang++ not found, fuzzing skipped" >&2
  exit 1
fi
fuzz=build/fuzz
mkdir -p "$fuzz"
quietly "$fuzz/configure.log" cmake -S . -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_FUZZ=ON -DORVANDEL_GUI=OFF -DORVANDEL_TESTS=OFF
quietly "$fuzz/build.log" cmake --build "$fuzz" --parallel 2
for target in fuzz/corpus/*/; do
  target=$(basename "$target")
  corpus=$fuzz/run/$target
  rm -rf "$corpus"
  mkdir -p "$corpus" "$fuzz/artifacts"
  cp fuzz/corpus/"$target"/* "$corpus"/
  quietly "$fuzz/$target.log" "$fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/$target-" "$corpus"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzz/$target.log")
  echo "harden: $target: $runs executions in ${fuzz_seconds} s, no findings"
done
echo "harden: done in $((SECONDS - started)) s"
