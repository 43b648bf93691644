#!/usr/bin/env bash
# Takes the README's screenshots of the three modes from the real program under
# Xvfb, driving it from the keyboard: docs/dn-mode.png, docs/velocity-mode.png,
# docs/flow-mode.png; then the Pipe Run window on its own with the worked
# example of docs/pipe-run.md: docs/pipe-run-qt.png.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(bash scripts/build-program.sh 2>/dev/null)

config=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$config"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$config "$binary" &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Orvandel$' | head -n 1)
sleep 0.5

shot() { sleep 0.4; import -window "$window" "docs/$1.png"; echo "docs/$1.png"; }
keys() { xdotool key --delay 60 "$@"; }

xdotool type --delay 60 100          # flow 100 l/min at 2 m/s
shot dn-mode
keys Tab Tab Tab Tab space           # to the Velocity button
shot velocity-mode
keys shift+Tab shift+Tab shift+Tab shift+Tab space # back to the Flow button
shot flow-mode

kill "$program"
wait "$program" 2>/dev/null || true
LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$config "$binary" --pipe-run &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Pipe Run$' | head -n 1)
sleep 0.5
keys Tab Home Down Down Down         # the size: steel DN 25
keys Tab Tab                         # the flow in m3/h: 2, at 70 degrees C, 30 m, fittings 5
xdotool type --delay 60 2
keys Tab; xdotool type --delay 60 70
keys Tab; xdotool type --delay 60 30
keys Tab; xdotool type --delay 60 5
shot pipe-run-qt
