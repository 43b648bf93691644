#!/usr/bin/env bash
# scripts/run.sh with no display variables: it must say the program runs, leave
# a picture of the window, name a process id, and stopping that process must
# stop the program and its virtual display.
# Usage: run_headless.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$(cd "$2" && pwd)
config=$(mktemp -d)
out=$config/out
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$config"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$config" ORVANDEL_BUILD="$build" \
  bash "$source_dir/scripts/run.sh" >"$out" 2>&1 || fail "run.sh exited with $?"

grep -q '^Orvandel is running on virtual display :[0-9]* (process [0-9]*' "$out" || fail "no running line"
pid=$(sed -n 's/^Orvandel is running on .*(process \([0-9]*\),.*/\1/p' "$out")
display=$(sed -n 's/^Orvandel is running on virtual display :\([0-9]*\) .*/\1/p' "$out")
grep -q "^To stop it: kill $pid " "$out" || fail "no stop line naming process $pid"
[ "$(cat "/proc/$pid/comm")" = orvandel ] || fail "process $pid is not the program"

shot=$(sed -n 's/^Screenshot of its window: //p' "$out")
[ -f "$shot" ] || fail "no screenshot at '$shot'"
# A PNG whose size is the window's fixed client size.
signature=$(od -An -tx1 -N8 "$shot" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || fail "$shot is not a PNG"
size=$(od -An -tu1 -j16 -N8 "$shot" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
[ "$size" = 417x282 ] || fail "screenshot is $size, the window is 417x282"

# The window carries the program's icon in the sizes it embeds.
window=$(sed -n 's/^Orvandel is running on .*, window \(0x[0-9a-f]*\)).*/\1/p' "$out")
if command -v xprop >/dev/null; then
  icons=$(DISPLAY=:$display xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] ||
    fail "window $window has icons '$icons'"
fi

# Stopping the named process stops the program and then its display.
kill "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || [ -e "/tmp/.X11-unix/X$display" ] || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "process $pid still runs after kill"
pid=""
[ -e "/tmp/.X11-unix/X$display" ] && fail "virtual display :$display still runs after the program stopped"
echo "run.sh headless: running line, $size screenshot, stopped by pid with its display"
