#!/usr/bin/env bash
# Runs a command on a private X display of its own with a window manager:
# Xvfb on a free display number, openbox on it, and both ended afterwards.
# Usage: with-window-manager.sh command [arguments...]
set -euo pipefail

work=$(mktemp -d)
xvfb="" wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody holds; another run may take the same one between the
# check and the start, so a start that fails moves on to the next number.
display=""
for attempt in $(seq 1 20); do
  n=$((200 + (RANDOM + $$ + attempt * 37) % 700))
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 1 50); do
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then display=":$n"; break; fi
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
done
[ -n "$display" ] || { echo "no free X display" >&2; cat "$work/xvfb.log" >&2 || true; exit 1; }
export DISPLAY=$display

# openbox with its packaged defaults, never a user's own configuration.
XDG_CONFIG_HOME="$work" openbox >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
  sleep 0.1
done

"$@"
