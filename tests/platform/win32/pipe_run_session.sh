# Sourced by scripts/test-windows.sh (which provides step, $root, $work, $exe,
# $failed, $program, the display and a window manager): the Pipe Run
# window of the real orvandel.exe, driven with the X keyboard and mouse on a
# desktop with a window manager. It is opened from a main-window field's menu
# and with Ctrl+R, read by a screen reader from another process (every field
# with its name, unit and value, the status's and names' change events), its
# units chosen with the X pointer in the open list, copied from by another
# Windows process, closed while the program goes on, stored when the program
# ends, and started alone with --pipe-run.

source tests/platform/win32/probe_helpers.sh
clipboard_probe_exe=$root/tree/tests/platform/win32/clipboard_probe.exe
pipe_run_registry='HKCU\Software\Orvandel\PipeRun'
stored() { wine reg query "$pipe_run_registry" /v "$1" 2>/dev/null | tr -d '\r' | awk -v k="$1" '$1 == k { print $3 }'; }
visible() { timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
# pipe_run_tree WHAT: the Pipe Run window's tree must hold each line on stdin.
pipe_run_tree() {
  probe -w "Pipe Run" tree | sed 's/^ *//; s/ *$//' >"$work/tree" || fail "after $1, the probe failed: $(cat "$work/tree")"
  echo "-- Pipe Run: $1"
  sed 's/^/   /' "$work/tree"
  local missing
  missing=$(grep -vxF -f "$work/tree" || true)
  [ -z "$missing" ] || fail "Pipe Run, after $1, missing: $missing"
}
# wait_gone NAME: the window so named is gone within 10 s.
wait_gone() {
  for _ in $(seq 50); do [ -z "$(visible "$1")" ] && return 0; sleep 0.2; done
  return 1
}

step "Pipe Run window: opened from the main window's menu, read by a screen reader"
# Keyboard only, but for the clicks that bring the main window back: under
# Wine 8 a window the program brings to the front gets the keyboard but not
# the window manager's focus, which a click on the main window then needs.
wine reg delete "$pipe_run_registry" /f >/dev/null 2>&1 || true
wine "$exe" &
program=$!
main=$(timeout 60 xdotool search --sync --onlyvisible --name '^Orvandel$' | head -n 1) || true
if [ -z "$main" ]; then
  fail "orvandel.exe showed no window"
else
  sleep 1
  timeout 10 xdotool windowfocus "$main" || fail "the window took no focus"
  sleep 0.5
  typed 100 # into the focused l/min field: DN 32 at 2 m/s
  press shift+F10 # the field's menu, from the keyboard
  press r         # its last item, "Pipe Run…", by its access key
  pipe=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pipe Run$' | head -n 1) || true
  [ -n "$pipe" ] || fail "the field's menu did not open the Pipe Run window"
  sleep 0.5
  # The main window's flow and DN; by hand: 100 l/min is 6 m³/h, through
  # EN 10255 DN 32's 36.0 mm bore 1.64 m/s, over the 1.5 m/s limit.
  pipe_run_tree "opening it from the l/min field's menu" <<'LINES'
client | Pipe Run |  | focusable
combo box | Pipe series | Steel EN 10255 medium | focusable focused
combo box | Size | DN 32 | focusable
text | Flow, litres per minute | 100 | focusable
text | Flow, cubic metres per hour | 6 | focusable
text | Inside diameter, millimetres, result | 36.0 | read-only
text | Velocity, metres per second, result, over the limit | 1.64 | read-only
LINES
  probe -w Orvandel tree | grep -qxF '    text | Flow, litres per minute | 100 | focusable' ||
    fail "the main window's flow changed"

  # The hand-worked run of docs/pipe-run.md, from the keyboard, heard as it goes.
  listen 14
  press Tab Up            # the size: DN 25
  press Tab Tab           # the m³/h field
  typed 2
  press Tab; typed 70     # water temperature
  press Tab; typed 30     # length
  press Tab; typed 5      # fittings
  heard
  pipe_run_tree "entering the worked example" <<'LINES'
grouping | Pipe and water |  |
static text | Pipe series: |  |
combo box | Pipe series | Steel EN 10255 medium | focusable
static text | Size: |  |
combo box | Size | DN 25 | focusable
static text | Flow: |  |
text | Flow, litres per minute | 33.3333 | focusable
static text | [l/min] |  |
text | Flow, cubic metres per hour | 2 | focusable
static text | [m³/h] |  |
static text | Water temperature: |  |
text | Water temperature, degrees Celsius | 70 | focusable
static text | [°C] |  |
static text | Length: |  |
text | Length, metres | 30 | focusable
static text | [m] |  |
static text | Fittings ΣK: |  |
text | Fittings, sum of loss coefficients | 5 | focusable focused
static text | Roughness: |  |
text | Roughness, millimetres | 0.045 | focusable
static text | Velocity limit: |  |
text | Velocity limit, metres per second | 1.5 | focusable
static text | [m/s] |  |
static text | Loss limit: |  |
text | Loss limit, pascals per metre | 250 | focusable
static text | [Pa/m] |  |
static text | Units: |  |
combo box | Units | SI | focusable
grouping | Results |  |
text | Size, result | DN 25 | read-only
text | Outside diameter by wall, millimetres, result | 33.7 × 3.2 | read-only
text | Inside diameter, millimetres, result | 27.3 | read-only
text | Velocity, metres per second, result | 0.95 | read-only
text | Reynolds number, result | 62800 | read-only
text | Flow regime, result | Turbulent | read-only
text | Friction factor, result | 0.0251 | read-only
static text | Loss per metre: |  |
text | Loss per metre, pascals per metre, result, over the limit | 405 | read-only
static text | Over the limit |  |
text | Loss of the run, kilopascals, result | 14.35 | read-only
text | Head, metres, result | 1.50 | read-only
text | Smallest size within limits, result | DN 32 | read-only
status bar | Loss over the limit |  |
push button | Copy report |  | focusable
push button | Close |  | focusable
LINES
  [ "$(grep -c '^static text | Over the limit |' "$work/tree")" = 1 ] ||
    fail "the velocity within its limit still shows 'Over the limit'"
  sed 's/ *$//' "$work/events" >"$work/heard"
  for line in "name: Loss over the limit |  |" "name: Velocity, metres per second, result | 0.95 | read-only"; do
    grep -qxF "$line" "$work/heard" || fail "no name change '$line'; heard: $(cat "$work/heard")"
  done
  [ "$(grep -c '^name: Loss over the limit |' "$work/heard")" = 1 ] || fail "the status was announced more than once"
  timeout 30 import -window "$pipe" -frame "$work/pipe-run.png" || fail "no picture of the Pipe Run window"

  # Copy report, read by another Windows process: Windows line ends throughout.
  press Tab Tab Tab Tab Tab space # over the roughness, the limits and the units to Copy report
  timeout 30 wine "$clipboard_probe_exe" >"$work/report" 2>/dev/null || fail "the clipboard holds no text"
  lines=$(grep -c $'\r$' "$work/report" || true)
  echo "-- Copy report: $(wc -l <"$work/report") lines, $lines ending in CR LF; first: $(head -n 1 "$work/report" | tr -d '\r')"
  [ "$lines" -gt 10 ] && [ "$lines" = "$(wc -l <"$work/report")" ] || fail "the report's lines do not all end in CR LF"
  for figure in "Steel EN 10255 medium" "DN 25" "27.3" "0.95" "62800" "0.0251" "405" "14.35" "1.50" "Loss over the limit"; do
    grep -qF "$figure" "$work/report" || fail "the copied report lacks '$figure'"
  done

  # US units: every entry converted, and the names say the new units.
  listen 5
  press shift+Tab Down # the units: US
  heard
  pipe_run_tree "switching to US units" <<'LINES'
text | Water temperature, degrees Fahrenheit | 158 | focusable
text | Length, feet | 98.4252 | focusable
text | Velocity, feet per second, result | 3.11 | read-only
combo box | Units | US customary | focusable focused
LINES
  grep -q '^name: Loss per 100 feet, feet of head per 100 feet, result' "$work/events" ||
    fail "no name change for the loss per 100 feet; heard: $(cat "$work/events")"

  # The X pointer: the units' list opened with a click and an item clicked in it, both ways.
  pick -w "Pipe Run" Units SI
  pipe_run_tree "clicking SI in the open units list" <<'LINES'
combo box | Units | SI | focusable focused
text | Length, metres | 30 | focusable
LINES
  pick -w "Pipe Run" Units "US customary"
  pipe_run_tree "clicking US customary in the open units list" <<'LINES'
combo box | Units | US customary | focusable focused
text | Length, feet | 98.4252 | focusable
LINES

  # Close: the window goes, the program and the main window stay.
  press Tab Tab Return # Copy report, Close, pressed
  wait_gone '^Pipe Run$' || fail "Close left the Pipe Run window"
  kill -0 "$program" 2>/dev/null || fail "Close ended the program"
  [ -n "$(visible '^Orvandel$')" ] || fail "the main window went with the Pipe Run window"
  [ "$(stored Units)" = US ] && [ "$(stored Length)" = 98.4252 ] || fail "Close stored Units '$(stored Units)', Length '$(stored Length)'"

  # Ctrl+R: opened again with the main window's flow, and again brought back.
  timeout 10 xdotool windowfocus "$main"; sleep 0.5
  press ctrl+r
  pipe=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pipe Run$' | head -n 1) || true
  [ -n "$pipe" ] || fail "Ctrl+R did not open the Pipe Run window"
  sleep 0.5
  pipe_run_tree "Ctrl+R in the main window" <<'LINES'
combo box | Units | US customary | focusable
text | Flow, litres per minute | 100 | focusable
text | Length, feet | 98.4252 | focusable
LINES
  press Tab Tab Tab Tab Tab; typed 77 # the length
  to_main() { timeout 10 xdotool mousemove --window "$main" 200 5 click 1; sleep 0.5; } # a click on it: it comes to the top
  # brought_back HOW: the one open Pipe Run window is on top and in the foreground, as it was left.
  brought_back() {
    sleep 0.5
    [ "$(timeout 5 xdotool search --onlyvisible --name '^Pipe Run$' | wc -l)" = 1 ] || fail "$1 opened a second Pipe Run window"
    local top
    top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //')
    [ "$((top))" = "$((pipe))" ] || fail "$1 left the open Pipe Run window beneath"
    [ "$(probe foreground)" = "Pipe Run" ] || fail "$1 left '$(probe foreground)' in the foreground"
    pipe_run_tree "$1" <<'LINES'
text | Length, feet | 77 | focusable focused
LINES
  }
  to_main
  press ctrl+r
  brought_back "Ctrl+R again"
  to_main
  result=$(probe -w Orvandel where "Nominal diameter, result" || true)
  right_click ${result:-0 0}
  press r # a result's menu ends with the same item
  brought_back "a result's menu"

  # The program ends from the main window: the open Pipe Run window is stored.
  to_main
  leave_by_exit shift+Tab Return || fail "Exit did not end the program" # Shift+Tab from the l/min field is Exit
  [ "$(stored Length)" = 77 ] || fail "ending the program stored the length '$(stored Length)', not 77"
fi
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""

step "Pipe Run window alone: orvandel.exe --pipe-run"
wine "$exe" --pipe-run &
program=$!
pipe=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pipe Run$' | head -n 1) || true
if [ -z "$pipe" ]; then
  fail "--pipe-run showed no Pipe Run window"
else
  sleep 1
  [ -z "$(visible '^Orvandel$')" ] || fail "--pipe-run showed the main window too"
  pipe_run_tree "starting with --pipe-run" <<'LINES'
text | Length, feet | 77 | focusable
combo box | Units | US customary | focusable
LINES
  timeout 10 xdotool windowfocus "$pipe"; sleep 0.3
  timeout 10 xdotool key alt+F4 # the window manager's close, as its close box
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program" 2>/dev/null; then fail "closing the Pipe Run window alone did not end the program"; fi
fi
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""
