#!/usr/bin/env bash
# The end of a desktop session, from outside the program: moved by the window
# manager and then ended by SIGTERM (what a service manager sends at log-out),
# the program ends cleanly and stores the same position as when it is moved
# the same way and closed by its close box. Runs on a private display
# (on-private-display.sh). Usage: session-end.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with its own settings folder, moves its window to 300,200
# and ends it with $2 ("term" or "close"); prints the settings file.
run() {
  local config=$work/$1 win rc
  mkdir -p "$config"
  XDG_CONFIG_HOME=$config "$program" >"$work/$1.log" 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Orvandel$' | head -1)
  [ -n "$win" ] || fail "no window of the program ($1)"
  xdotool windowmove --sync "$win" 300 200 || fail "the window did not move ($1)"
  # The program hears of the move through the window manager; wait until X reports it placed.
  for _ in $(seq 100); do
    xdotool getwindowgeometry "$win" | grep -q 'Position: 3[0-9][0-9],2[0-9][0-9]' && break
    sleep 0.05
  done
  sleep 0.5 # the configure notification reaches the program after the window manager's reply
  if [ "$2" = term ]; then
    kill -TERM "$pid"
  else
    # openbox closes the active window on Alt+F4, as its close box does.
    xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
  fi
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s ($1)"
  wait "$pid"
  rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "the program ended with status $rc ($1)"
  cat "$(find "$config" -name '*.conf' | head -1)" 2>/dev/null
}

termed=$(run term term)
closed=$(run close close)
echo "after SIGTERM:"; echo "$termed"
echo "after the close box:"; echo "$closed"
grep -q '^Left=' <<<"$termed" && grep -q '^Top=' <<<"$termed" || fail "SIGTERM stored no position"
[ "$termed" = "$closed" ] || fail "SIGTERM stored another position than the close box"
# The move was stored: 300 px are 4500 twips at 96 dpi, less the frame's border.
left=$(sed -n 's/^Left=//p' <<<"$termed")
[ "$left" -gt 4200 ] && [ "$left" -le 4500 ] || fail "the window moved to 300 px, but Left=$left was stored"
echo "session-end: SIGTERM stores what the close box stores, and the program ends cleanly"
