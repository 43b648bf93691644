# Sourced by the Windows end-to-end sessions (which provide $root, $work and
# $failed, and run from the repository's folder on the session's display):
# the probes that read the running program from other processes, and the X
# keyboard and mouse.

probe_exe=$root/tree/tests/platform/win32/msaa_probe.exe
probe() { timeout 60 wine "$probe_exe" "$@" 2>&1 | tr -d '\r'; }
clipboard() { sleep 0.4; timeout 10 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
fail() { echo "screen reader: $*" >&2; failed=1; }
# Under the caller's `set -e`: a step that fails is reported and the run goes on.
press() { timeout 20 xdotool key --delay 100 "$@" || fail "keys $* not sent"; sleep 0.4; }
typed() { timeout 20 xdotool type --delay 100 "$1" || fail "'$1' not typed"; sleep 0.5; }
right_click() { timeout 10 xdotool mousemove "$1" "$2" click 3 || fail "no right-click at '$1 $2'"; sleep 0.6; }
# pick [-w CAPTION] LIST ITEM: with the X pointer, a click on the list so
# named opens it and a click on its item ITEM, in sight, chooses it; returns
# once the list has closed.
pick() {
  local window=() at
  if [ "$1" = -w ]; then window=(-w "$2"); shift 2; fi
  at=$(probe "${window[@]}" where "$1" | head -n 1)
  [ -n "$at" ] || { fail "no list named '$1' to click"; return 0; }
  timeout 10 xdotool mousemove $at click 1 || fail "no click on the list '$1'"
  at=$(probe "${window[@]}" item "$2") || { fail "a click on '$1' opened no list with '$2' in sight: $at"; return 0; }
  timeout 10 xdotool mousemove $at click 1 || fail "no click on '$2' in the list '$1'"
  probe "${window[@]}" closed || fail "a click on '$2' left the list '$1' open"
}
# listen SECONDS: the probe hears the program's events for SECONDS, in the
# background ($events), once it says it listens; heard: waits for it and
# leaves what it heard in $work/events.
listen() {
  timeout 60 wine "$probe_exe" events "$1" >"$work/events" 2>&1 &
  events=$!
  for _ in $(seq 600); do
    grep -q '^listening' "$work/events" && return 0
    kill -0 "$events" 2>/dev/null || break
    sleep 0.1
  done
  fail "the event probe never said it was listening: $(tr -d '\r' <"$work/events")"
}
heard() {
  wait "$events" || true
  tr -d '\r' <"$work/events" >"$work/events.txt"
  mv "$work/events.txt" "$work/events"
}
