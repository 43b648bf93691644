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

source "$(dirname "$0")/../../../scripts/virtual_display.sh"
start_virtual_display "$dir/xvfb.log" || exit 1

HOME=$dir openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
# The window manager is ready once it names itself on the root window.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 100); do
  wm_ready && break
  sleep 0.05
done
if ! wm_ready; then
  echo "openbox did not start:" >&2
  cat "$dir/openbox.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
