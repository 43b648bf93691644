#!/usr/bin/env bash
# Runs a command on a private X display of its own (Xvfb), with openbox managing
# its windows as on a desktop, so that focus, frames and the clipboard are real.
# Both are stopped by their process ids when the command ends; its exit status
# is returned.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 command [argument...]" >&2; exit 2; }

dir=$(mktemp -d)
xvfb_pid=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

source "$(dirname "$0")/../../../scripts/virtual_display.sh" # start_virtual_display, wm_ready

# Rarely, with several such tests starting and stopping displays side by side,
# openbox cannot open the display just started; a fresh display gets past that.
for attempt in 1 2 3; do
  start_virtual_display "$dir/xvfb.log" || exit 1
  HOME=$dir openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    wm_ready && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  wm_ready && break
  echo "openbox did not start on $DISPLAY (attempt $attempt):" >&2
  cat "$dir/openbox.log" "$dir/xvfb.log" >&2
  kill "$wm" "$xvfb_pid" 2>/dev/null
  wait "$wm" 2>/dev/null
  wm=""
  xvfb_pid=""
  [ "$attempt" -eq 3 ] && exit 1
done

QT_QPA_PLATFORM=xcb "$@"
