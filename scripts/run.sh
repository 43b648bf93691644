#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# With a display (X or Wayland) the program runs in the foreground, as any
# program started from a terminal. Without one, it starts a virtual X display,
# starts the program on it in the background, waits until the window is up,
# saves a picture of it, and says how to stop it.
#
# ORVANDEL_BUILD names an already built folder to run from instead of building
# build/run (the tests use their own build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage.sh

if [ -n "${ORVANDEL_BUILD:-}" ]; then
  build=$ORVANDEL_BUILD
else
  bash scripts/build-program.sh >/dev/null
  build=build/run
fi
build=$(cd "$build" && pwd)
program=$build/app/qt/orvandel

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  stage_done
  exec "$program"
fi

stage "No display: starting the program on a virtual X display"
bash scripts/install-deps.sh display >&2
shot_tool=$build/tools/orvandel_window_shot
shot=$build/running.png
rm -f "$shot"

source scripts/virtual_display.sh
start_virtual_display "$build/xvfb.log"
xvfb=$xvfb_pid
# The display just started is an X display, whatever platform the caller's
# environment names (a test run sets the offscreen one).
export QT_QPA_PLATFORM=xcb

# The program runs under a small keeper that stops the virtual display when
# the program ends, so stopping the program stops both.
pidfile=$(mktemp)
setsid bash -c '
  "$1" </dev/null >"$2" 2>&1 &
  echo $! >"$3"
  wait $!
  kill "$4" 2>/dev/null
' keeper "$program" "$build/program.log" "$pidfile" "$xvfb" </dev/null >/dev/null 2>&1 &
for _ in $(seq 50); do
  [ -s "$pidfile" ] && break
  sleep 0.1
done
pid=$(<"$pidfile")
rm -f "$pidfile"

if ! window=$("$shot_tool" Orvandel "$shot" 30 2>"$build/window_shot.log"); then
  kill "$pid" 2>/dev/null || true
  echo "The window did not show; see $build/program.log and $build/window_shot.log" >&2
  exit 1
fi
stage_done
echo "Orvandel is running on virtual display $DISPLAY (process $pid, window $window)."
echo "Screenshot of its window: $shot"
echo "To stop it: kill $pid   (the virtual display stops with it)"
