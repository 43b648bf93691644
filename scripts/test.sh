#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Sanitizer build and fuzzing first, so that CTest's summary of the main suite
# closes the output.
if [ -f scripts/harden.sh ]; then
  bash scripts/harden.sh
fi

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_WERROR=ON -DORVANDEL_BENCH=ON >/dev/null
cmake --build "$build" --parallel 2
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2
