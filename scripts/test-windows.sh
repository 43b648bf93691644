#!/usr/bin/env bash
# The Windows build and its tests: cross-compiles GoogleTest (Debian's source
# copy) and the whole tree with MinGW-w64, runs the core, hydraulics, window,
# modes (the Pipe Run window's model too) and session suites and the Win32
# binding tests under Wine on a private Xvfb, then drives the real orvandel.exe
# from the X keyboard and mouse: reads back what it stored in the registry, and what a screen reader reads over MSAA from another
# process and what lands on the clipboard in every mode; and so the Pipe Run
# window, opened from the main window and on its own.
#   --screenshot FILE           also keep the end-to-end run's screenshot there
#                               (docs/windows.png for the README)
#   --pipe-run-screenshot FILE  and the Pipe Run window's (docs/pipe-run-windows.png)
set -euo pipefail
cd "$(dirname "$0")/.."
shot_copy=""
pipe_run_shot_copy=""
while [ $# -gt 1 ]; do
  case $1 in
    --screenshot) shot_copy=$2 ;;
    --pipe-run-screenshot) pipe_run_shot_copy=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done

root=$PWD/build/windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
started=$SECONDS
step() { echo "== windows: $* ($((SECONDS - started)) s)"; }

step "GoogleTest for MinGW-w64"
if [ ! -f "$root/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$root/googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$root/gtest" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$root/googletest" --parallel 2
  cmake --install "$root/googletest" >/dev/null
fi

step "cross-build"
cmake -S . -B "$root/tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DORVANDEL_WERROR=ON -DGTest_DIR="$root/gtest/lib/cmake/GTest" >/dev/null
# Every target: scripts/test-wasm.sh compares the number-text corpus and the
# pipe-run probe built here with the native build's.
cmake --build "$root/tree" --parallel 2
exe=$root/tree/app/win32/orvandel.exe
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort | tr '\n' ' ')
echo "orvandel.exe: $(stat -c %s "$exe") bytes; imports only system DLLs: $imports"
for dll in $imports; do
  case "${dll,,}" in
    kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|comctl32.dll|uxtheme.dll|msvcrt.dll|api-ms-win-*) ;;
    ole32.dll|oleaut32.dll|oleacc.dll) ;; # COM and the accessibility proxies, in every Windows
    *) echo "orvandel.exe needs $dll, which Windows does not have" >&2; exit 1 ;;
  esac
done

# A private display and Wine prefix; everything started here is stopped by its pid.
step "Xvfb and Wine prefix"
source scripts/wine_session.sh
work=$(mktemp -d)
windowmanager=""
shard_pids=()
cleanup() {
  [ -n "$windowmanager" ] && kill "$windowmanager" 2>/dev/null
  for pid in "${shard_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${shard_pids[@]}"; do wait "$pid" 2>/dev/null || true; done # each stops its own Wine and display
  stop_wine_session
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT # so that cleanup also runs whole when the script is stopped
start_wine_session "$root/wineprefix"

# The binding tests wait on Wine and the X server far more than they compute,
# so they run in shards at once, each in a Wine prefix and on a display of its
# own: as far apart as the suites are from each other. GoogleTest deals the
# tests out (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), every test to one shard.
shards=4
view_tests=$root/tree/tests/platform/win32/tst_window_view.exe
run_shard() { # run_shard INDEX: in a subshell; stops its own Wine and display however it ends
  xvfb_pid="" program=""
  trap stop_wine_session EXIT
  trap 'exit 143' TERM
  start_wine_session "$root/wineprefix-shard$1"
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$1 timeout 900 wine "$view_tests" --gtest_brief=1 &
  wait $!
}
for i in $(seq 0 $((shards - 1))); do
  (run_shard "$i") >"$work/shard-$i.log" 2>&1 &
  shard_pids+=($!)
done

failed=0
for suite in core/tst_core hydraulics/tst_hydraulics window/tst_window modes/tst_modes modes/tst_pipe_run session/tst_session; do
  step "$suite"
  if ! timeout 900 wine "$root/tree/tests/$suite.exe" --gtest_brief=1 2>&1 | tr -d '\r'; then
    echo "FAILED under Wine: $suite" >&2
    failed=1
  fi
done

step "platform/win32/tst_window_view, in $shards shards at once"
for i in "${!shard_pids[@]}"; do
  rc=0
  wait "${shard_pids[$i]}" || rc=$?
  tr -d '\r' <"$work/shard-$i.log"
  if [ $rc -ne 0 ]; then
    echo "FAILED under Wine: platform/win32/tst_window_view, shard $i of $shards" \
      "(GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i runs it alone)" >&2
    failed=1
  fi
done
shard_pids=()

step "end to end: orvandel.exe"
# On a desktop with a window manager, which frames the window (its caption is
# the window manager's here) and must not make the stored position drift.
openbox >"$work/openbox.log" 2>&1 &
windowmanager=$!
for _ in $(seq 100); do
  wm_ready && break
  kill -0 "$windowmanager" 2>/dev/null || break
  sleep 0.05
done
wm_ready || { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }
settings='HKCU\Software\Orvandel\Settings'
value() { wine reg query "$settings" /v "$1" 2>/dev/null | tr -d '\r' | awk -v k="$1" '$1 == k { print $2 " " $3 }'; }
run_once() { # start, type, copy, screenshot, Exit by keyboard; the clipboard goes to $work/copied
  start_program "$exe" || { failed=1; return; }
  framed "$window" || { echo "openbox did not frame the program's window" >&2; failed=1; }
  xdotool type --delay 80 100            # 100 l/min at 2 m/s, into the focused flow field
  xdotool key --delay 80 Tab ctrl+c      # to the m³/h field, which Tab selects whole
  sleep 0.3
  xclip -o -selection clipboard >"$work/copied" 2>/dev/null || true
  import -window "$window" -frame "$work/shot.png"
  leave_by_exit Tab Tab Tab Tab Tab Return || failed=1 # Exit, pressed with Enter
}
run_once
copied=$(tr -d '\r' <"$work/copied")
top=$(value Top); left=$(value Left)
echo "copied '$copied'; stored Top=$top Left=$left"
[ "$copied" = "6.0" ] || { echo "expected the converted flow 6.0 on the clipboard" >&2; failed=1; }
[ "$top" = "REG_SZ 2500" ] && [ "$left" = "REG_SZ 4000" ] || { echo "expected the default position stored" >&2; failed=1; }

# A stored position is restored and, unmoved, stored again unchanged.
wine reg add "$settings" /v Top /t REG_SZ /d 1500 /f >/dev/null 2>&1
wine reg add "$settings" /v Left /t REG_SZ /d 1200 /f >/dev/null 2>&1
run_once
top=$(value Top); left=$(value Left)
copied=$(tr -d '\r' <"$work/copied")
echo "second run: copied '$copied'; stored Top=$top Left=$left"
[ "$copied" = "6.0" ] || { echo "expected the converted flow 6.0 on the clipboard" >&2; failed=1; }
[ "$top" = "REG_SZ 1500" ] && [ "$left" = "REG_SZ 1200" ] || { echo "the stored position drifted" >&2; failed=1; }
source tests/platform/win32/screen_reader_session.sh
source tests/platform/win32/pipe_run_session.sh

cp "$work/shot.png" "$root/orvandel-wine.png"
echo "screenshot: $root/orvandel-wine.png"
if [ -n "$shot_copy" ]; then cp "$root/orvandel-wine.png" "$shot_copy"; echo "copied to $shot_copy"; fi
if [ -f "$work/pipe-run.png" ]; then
  cp "$work/pipe-run.png" "$root/pipe-run-wine.png"
  echo "screenshot: $root/pipe-run-wine.png"
  if [ -n "$pipe_run_shot_copy" ]; then cp "$root/pipe-run-wine.png" "$pipe_run_shot_copy"; echo "copied to $pipe_run_shot_copy"; fi
fi

step "done"
exit $failed
