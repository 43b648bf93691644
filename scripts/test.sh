#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test. Exits non-zero on any failure. Each stage starts with a heading;
# quiet stages print a line every 30 s.
#
# A stage is one line in the list at the end: a title and a command. To add
# one, write a function (or a script) and add its line there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage.sh

build=build/test

install_packages() { bash scripts/install-deps.sh test; }

# Sanitizer build and fuzzing first, so that CTest's summary of the main suite
# closes the output.
sanitized_tests() { with_heartbeat bash scripts/harden.sh sanitize; }
fuzzing() { with_heartbeat bash scripts/harden.sh fuzz; }

# CMake's own probing lines are left out; all of its output shows on failure.
configure() {
  local log rc=0
  log=$(mktemp)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_WERROR=ON -DORVANDEL_BENCH=ON \
    >"$log" 2>&1 || rc=$?
  if [ $rc -ne 0 ]; then cat "$log"; else grep -vE '^-- (Detecting|Check for working|Performing Test|Looking for|Found)' "$log" || true; fi
  rm -f "$log"
  return $rc
}

# Ninja prints its step counter ([12/76]) on each line when not on a terminal.
build_all() { cmake --build "$build" --parallel 2; }

# The Debian package, its validators and a start of the unpacked program.
debian_package() { with_heartbeat bash scripts/package.sh --check "$build"; }

# The Windows program, cross-compiled, and its tests under Wine on a private display.
windows_build() { with_heartbeat bash scripts/test-windows.sh; }

# The Windows installer and zip: built, then installed, upgraded, refused and
# removed by Wine's msiexec in a fresh prefix. Bounded: a hung Wine must not
# hold CI until its own limit.
windows_installer() { with_heartbeat timeout 900 bash scripts/test-installer.sh; }

# The model's suites compiled to WebAssembly, under node; their number texts
# against the native build's (build/test's own programs) and the Windows
# build's (built by the stage before).
wasm_suites() { with_heartbeat timeout 2400 bash scripts/test-wasm.sh --with-windows "$build"; }

# The page in headless Chromium: sessions, offline, phone, accessibility.
browser_tests() { with_heartbeat timeout 900 bash scripts/test-web.sh "$build"; }

test_suite() { (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel 2); }

stages=(
  "Installing packages (test set)|install_packages"
  "Sanitized tests (AddressSanitizer, UndefinedBehaviorSanitizer)|sanitized_tests"
  "Fuzzing|fuzzing"
  "Configuring $build (warnings are errors)|configure"
  "Building $build|build_all"
  "Debian package|debian_package"
  "Windows build and tests under Wine|windows_build"
  "Windows installer under Wine|windows_installer"
  "WebAssembly suites under node|wasm_suites"
  "Browser tests (headless Chromium)|browser_tests"
  "Test suite|test_suite"
)

# The last stage's own output (CTest's summary) closes the run.
for entry in "${stages[@]}"; do
  stage "${entry%%|*}"
  ${entry#*|}
done
