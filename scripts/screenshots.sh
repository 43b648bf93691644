#!/usr/bin/env bash
# Takes the README's screenshots of the three modes from the real program under
# Xvfb, driving it from the keyboard: docs/dn-mode.png, docs/velocity-mode.png,
# docs/flow-mode.png.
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
