#!/usr/bin/env bash
# The Pipe Run window from outside the program, as a person starts it: the
# launcher entry's command (orvandel --pipe-run) shows that window alone and
# ends the program when it is closed or the session ends; without the switch
# the program shows its main window alone, Ctrl+R there adds the Pipe Run
# window, and ending the program from the main window stores what the Pipe Run
# window keeps. Runs on a private display (on-private-display.sh).
# Usage: pipe-run-switch.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
program=$1
entry=$2
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The titles of the program's windows that show, one a line, sorted.
shown_titles() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
    xdotool getwindowname "$w"
  done | sort
}

# wait_titles EXPECTED: until the windows that show are exactly those (lines),
# at most 30 s: a loaded machine can be slow to start the program.
wait_titles() {
  for _ in $(seq 300); do
    [ "$(shown_titles)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the windows showing are [$(shown_titles | tr '\n' ',')], not [$(tr '\n' ',' <<<"$1")]"
}

# start NAME ARGUMENT...: the program with a settings folder of its own.
start() {
  local name=$1
  shift
  config=$work/$name
  mkdir -p "$config"
  XDG_CONFIG_HOME=$config "$program" "$@" >"$work/$name.log" 2>&1 &
  pid=$!
}

# ended NAME: the program ends within 10 s with status 0; `settings` holds what it stored.
ended() {
  local rc
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s ($1)"
  wait "$pid"
  rc=$?
  pid=""
  [ "$rc" -eq 0 ] || fail "the program ended with status $rc ($1)"
  settings=$(cat "$config/Orvandel/Orvandel.conf" 2>/dev/null)
}

# focus_title TITLE: waits until that window has the keyboard.
focus_title() {
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the window '$1' never became active"
}

# The entry's command, with the program built here in place of the installed one.
command=$(sed -n 's/^Exec=//p' "$entry")
[ "${command%% *}" = orvandel ] || fail "the entry runs '$command'"
read -ra arguments <<<"${command#orvandel}"
[ "${arguments[*]}" = "--pipe-run" ] || fail "the entry passes '${arguments[*]}', not --pipe-run"

# As the launcher entry starts it: the Pipe Run window alone; closing it ends the program.
start entry "${arguments[@]}"
wait_titles "Pipe Run"
focus_title "Pipe Run"
# From the series, four Tabs reach the water temperature; the Tab selects its text.
xdotool key --clearmodifiers Tab Tab Tab Tab
xdotool type --delay 80 70
sleep 0.5
xdotool key --clearmodifiers alt+F4 # openbox closes the active window, as its close box does
ended "the entry"
grep -qx 'Temperature=70' <<<"$settings" || fail "the Pipe Run window did not keep 70 °C: $settings"
{ grep -qx '\[PipeRun\]' <<<"$settings" && grep -q '^Top=' <<<"$settings"; } || fail "no position stored: $settings"
grep -qx '\[Settings\]' <<<"$settings" && fail "the main window stored a position, though it never showed"

# On its own and ended by the session (SIGTERM): stored as the close box stores.
start term --pipe-run
wait_titles "Pipe Run"
sleep 0.5
kill -TERM "$pid"
ended SIGTERM
grep -q '^Top=' <<<"$settings" || fail "SIGTERM stored no position of the Pipe Run window"

# Without the switch: the main window alone, as always; Ctrl+R adds the Pipe Run window.
start main
wait_titles "Orvandel"
focus_title "Orvandel"
xdotool type --delay 80 250
xdotool key --clearmodifiers ctrl+r
wait_titles "$(printf 'Orvandel\nPipe Run')"
focus_title "Pipe Run"
xdotool key --clearmodifiers Tab Tab Tab Tab
xdotool type --delay 80 55
sleep 0.5
# Exit from the main window ends the program, the open Pipe Run window's settings stored.
xdotool windowactivate --sync "$(xdotool search --onlyvisible --pid "$pid" --name '^Orvandel$' | head -1)"
focus_title "Orvandel"
xdotool key --clearmodifiers alt+F4
ended "the main window"
grep -qx 'Temperature=55' <<<"$settings" || fail "ending from the main window lost the Pipe Run window's 55 °C: $settings"
grep -qx '\[Settings\]' <<<"$settings" || fail "the main window stored no position: $settings"
echo "pipe-run-switch: the entry's switch shows the Pipe Run window alone, the program without it its main window"
