#!/usr/bin/env bash
# The model's suites in WebAssembly: builds GoogleTest (Debian's source copy)
# and the core, hydraulics, window, modes, Pipe Run and session suites with
# Emscripten, runs them under node, and checks that the wasm build writes and
# reads numbers, and calculates pipe runs and writes their results, to the
# same bytes as the native one and, under Wine, the Windows one that
# scripts/test-windows.sh built. Each run is bounded; exits non-zero on any
# failure. Debian's Emscripten ships its system libraries prebuilt in
# /usr/share/emscripten/cache and never writes there (FROZEN_CACHE), so a fresh
# machine builds without first filling a cache.
# Usage: test-wasm.sh [--with-windows] [BUILD_DIR]
#   --with-windows  fail when the Windows build or Wine is missing (scripts/test.sh,
#                   where the Windows stage runs first); without it, that comparison
#                   is left out with a notice saying so
#   BUILD_DIR       the native CMake build whose numeric_text_corpus and
#                   pipe_run_probe the others are compared with (default build/test;
#                   built there if missing, or in build/wasm/native)
set -euo pipefail
cd "$(dirname "$0")/.."
with_windows=0
native_build=build/test
for arg in "$@"; do
  case $arg in
    --with-windows) with_windows=1 ;;
    *) native_build=$arg ;;
  esac
done
# emcc's JavaScript optimizer needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
root=$PWD/build/wasm
started=$SECONDS
step() { echo "== wasm: $* ($((SECONDS - started)) s)"; }
# Run under node: no browser loader (node's own fetch trips it), the wasm
# compiled synchronously, the exit code passed on.
node_flags="-sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1"

step "GoogleTest for Emscripten"
if [ ! -f "$root/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  emcmake cmake -S /usr/src/googletest -B "$root/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$root/gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON >/dev/null
  cmake --build "$root/googletest" --parallel 2
  cmake --install "$root/googletest" >/dev/null
fi

step "build"
emcmake cmake -S . -B "$root/tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_WERROR=ON -DORVANDEL_GUI=OFF \
  -DGTest_DIR="$root/gtest/lib/cmake/GTest" -DCMAKE_EXE_LINKER_FLAGS="$node_flags" >/dev/null
cmake --build "$root/tree" --parallel 2

failed=0
for suite in core/tst_core hydraulics/tst_hydraulics window/tst_window modes/tst_modes modes/tst_pipe_run session/tst_session; do
  step "$suite"
  log=$root/$(basename "$suite").log
  if timeout 600 node "$root/tree/tests/$suite.js" >"$log" 2>&1; then
    grep -E '^\[==========\] .* ran|^\[  PASSED  \]|user actions checked' "$log"
  else
    cat "$log"
    echo "FAILED under node: $suite" >&2
    failed=1
  fi
done

# Two outputs that must be the same bytes; says which and how they differ.
same() { # WHAT NATIVE OTHER BUILD
  if cmp -s "$2" "$3"; then
    echo "identical: $(wc -l <"$2") lines, sha256 $(sha256sum <"$2" | cut -c1-16)"
  else
    echo "the $4 build's $1 differ from the native build's:" >&2
    diff "$2" "$3" | head -n 20 >&2
    failed=1
  fi
}

# The native programs the others must match byte for byte.
if [ ! -f "$native_build/CMakeCache.txt" ]; then
  native_build=$root/native
  cmake -S . -B "$native_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_GUI=OFF >/dev/null
fi
cmake --build "$native_build" --parallel 2 --target numeric_text_corpus pipe_run_probe >/dev/null

step "number texts: wasm against native"
"$native_build/tests/core/numeric_text_corpus" >"$root/corpus-native.txt"
timeout 300 node "$root/tree/tests/core/numeric_text_corpus.js" >"$root/corpus-wasm.txt"
same "number texts" "$root/corpus-native.txt" "$root/corpus-wasm.txt" wasm

# The pipe-run calculation and its result texts (tests/hydraulics/pipe_run_probe)
# on the same cases.
step "pipe-run results: wasm against native"
probe_cases=$root/probe-cases.txt
python3 tests/hydraulics/probe_cases.py >"$probe_cases"
"$native_build/tests/hydraulics/pipe_run_probe" <"$probe_cases" >"$root/probe-native.txt"
timeout 300 node "$root/tree/tests/hydraulics/pipe_run_probe.js" <"$probe_cases" >"$root/probe-wasm.txt"
same "pipe-run results" "$root/probe-native.txt" "$root/probe-wasm.txt" wasm

# The Windows build's, which scripts/test-windows.sh builds (it runs first in scripts/test.sh).
windows_tree=$PWD/build/windows/tree/tests
against_windows() { # WHAT EXE NATIVE_OUTPUT [INPUT]
  step "$1: Windows (under Wine) against native"
  local missing=""
  [ -f "$2" ] || missing="$2 (built by scripts/test-windows.sh)"
  command -v wine >/dev/null || missing="${missing:+$missing and }wine"
  if [ -n "$missing" ]; then
    if [ $with_windows -eq 1 ]; then
      echo "cannot compare the Windows build's $1: no $missing" >&2
      failed=1
    else
      echo "NOT COMPARED: the Windows build's $1 (no $missing); only the native and wasm builds were" >&2
    fi
    return
  fi
  local out=$root/windows-$(basename "$2" .exe).txt
  WINEPREFIX=$root/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 wine "$2" <"${4:-/dev/null}" \
    2>/dev/null | tr -d '\r' >"$out" || true
  WINEPREFIX=$root/wineprefix wineserver -k 2>/dev/null || true
  same "$1" "$3" "$out" Windows
}
against_windows "number texts" "$windows_tree/core/numeric_text_corpus.exe" "$root/corpus-native.txt"
against_windows "pipe-run results" "$windows_tree/hydraulics/pipe_run_probe.exe" "$root/probe-native.txt" "$probe_cases"

step "done"
exit $failed
