# Sourced by scripts/test-windows.sh (which provides step, $root, $work, $exe,
# $failed, $program and the display): drives the real orvandel.exe with the X
# keyboard and mouse through all three modes (a diameter chosen with the X
# pointer in the open list) and, after each step, reads what a screen reader
# reads: the MSAA tree of the running program, from another process
# (msaa_probe.exe), and the clipboard through xclip.

source tests/platform/win32/probe_helpers.sh

# The tree must hold each line given on stdin (role | name | value | states
# and, where there is one, | description; indentation and trailing blanks
# aside); and, whatever the step, every control has a role of its own (only
# the window's client is "client"), no control but a group carries a frame's
# caption and each frame is there once.
expect_tree() {
  local what=$1
  probe tree | sed 's/^ *//; s/ *$//' >"$work/tree" || fail "after $what, the probe failed: $(cat "$work/tree")"
  echo "-- $what"
  sed 's/^/   /' "$work/tree"
  local missing
  missing=$(grep -vxF -f "$work/tree" || true)
  [ -z "$missing" ] || fail "after $what, missing: $missing"
  [ "$(grep -c '^client |' "$work/tree")" = 1 ] || fail "after $what, a control with the role client"
  ! grep -E '^[a-z ]+ \| (Selection|Calculation|Variabels)\b' "$work/tree" | grep -qv '^grouping' ||
    fail "after $what, a control named by a frame's caption"
  local twice
  twice=$(grep '^grouping |' "$work/tree" | sort | uniq -d)
  [ -z "$twice" ] || fail "after $what, a frame listed more than once: $twice"
  [ "$(grep -c '^grouping |' "$work/tree")" = 3 ] || fail "after $what, not the three frames that show"
}

step "screen reader: the MSAA tree from another process, in every mode"
wine "$exe" &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Orvandel$' | head -n 1) || true
if [ -z "$window" ]; then
  fail "orvandel.exe showed no window"
else
  sleep 1
  timeout 10 xdotool windowfocus "$window" || fail "the window took no focus"
  sleep 0.5
  expect_tree "start, DN mode" <<'LINES'
push button | DN |  | checked focusable | Current mode
push button | Velocity |  | focusable
push button | Flow |  | focusable
push button | Exit |  | focusable
grouping | Selection |  |
grouping | Calculation, DN mode |  |
grouping | Variabels, DN mode |  |
static text | Nominal Diameter: |  |
text | Nominal diameter, result |  | read-only
text | Calculated inside diameter, millimetres, result | 0 | read-only
text | Velocity, metres per second | 2 | focusable
text | Flow, litres per minute | 0 | focusable focused
text | Flow, cubic metres per hour | 0 | focusable
LINES

  # Typing: the values, and the value changes a screen reader is told of.
  listen 6
  typed 100
  expect_tree "typing 100" <<'LINES'
text | Flow, litres per minute | 100 | focusable focused
text | Flow, cubic metres per hour | 6.0 | focusable
text | Nominal diameter, result | 32 | read-only
text | Calculated inside diameter, millimetres, result | 32.6 | read-only
LINES
  heard
  for line in "value: Nominal diameter, result | 32 | read-only" \
    "value: Calculated inside diameter, millimetres, result | 32.6 | read-only"; do
    grep -qxF "$line" "$work/events" || fail "no value change event '$line'; heard: $(cat "$work/events")"
  done

  press Tab Tab Tab space # to the Flow button, pressed
  expect_tree "Flow mode" <<'LINES'
push button | DN |  | focusable
push button | Flow |  | checked focusable | Current mode
grouping | Variabels, Flow mode |  |
text | Flow, litres per minute, result | 96.51 | read-only
text | Flow, cubic metres per hour, result | 5.79 | read-only
combo box | Nominal Diameter | 32 | focusable
text | Velocity, metres per second | 2 | focusable focused
LINES

  # The X pointer: a click opens the diameters' list, a click on 50 in it chooses it.
  pick "Nominal Diameter" 50
  expect_tree "clicking 50 in the open list" <<'LINES'
combo box | Nominal Diameter | 50 | focusable focused
text | Flow, litres per minute, result | 235.62 | read-only
LINES
  press Tab # back to the velocity

  listen 5
  press shift+Tab End # the chooser's last diameter
  expect_tree "choosing the last diameter" <<'LINES'
combo box | Nominal Diameter | 300 | focusable focused
text | Flow, litres per minute, result | 8482.16 | read-only
LINES
  heard
  grep -qxF "value: Nominal Diameter | 300 | focusable focused" "$work/events" ||
    fail "no value change event for the chooser; heard: $(cat "$work/events")"

  listen 5
  press shift+Tab shift+Tab space # back over DN to the Velocity button, pressed
  expect_tree "Velocity mode" <<'LINES'
push button | Velocity |  | checked focusable | Current mode
push button | Flow |  | focusable
grouping | Calculation, Velocity mode |  |
text | Velocity, metres per second, result | 2.0 | read-only
combo box | Nominal Diameter | 300 | focusable
text | Flow, litres per minute | 8482.16 | focusable focused
text | Flow, cubic metres per hour | 508.94 | focusable
LINES
  heard
  grep -qxF "state: Velocity |  | checked focusable | Current mode" "$work/events" ||
    fail "no state change event for the new mode's button; heard: $(cat "$work/events")"
  grep -qxF "description: Velocity |  | checked focusable | Current mode" "$work/events" ||
    fail "no description change event for the new mode's button; heard: $(cat "$work/events")"
  grep -qxF "description: Flow |  | focusable" "$work/events" ||
    fail "no description change event for the old mode's button; heard: $(cat "$work/events")"

  # A number too long for its field is read whole, whatever the field shows.
  typed 1e38
  expect_tree "typing 1e38 l/min" <<'LINES'
text | Flow, cubic metres per hour | 6000000000000000000000000000000000000.0 | focusable
LINES

  # Copy: the highlighted text, else from a result's menu the whole number.
  result=$(probe where "Velocity, metres per second, result" || true)
  shown=$(grep '^text | Velocity, metres per second, result |' "$work/tree" | cut -d'|' -f3 | xargs || true)
  [ -n "$shown" ] || fail "the velocity result reads empty"
  press Tab shift+Tab ctrl+c # the entry, selected whole by the focus, copied
  [ "$(clipboard)" = 1e38 ] || fail "Ctrl+C in a selected entry copied '$(clipboard)'"
  right_click ${result:-0 0}
  press a # Select All: highlights, copies nothing
  [ "$(clipboard)" = 1e38 ] || fail "Select All in a result's menu copied"
  press ctrl+c # the one highlighted text is the result's
  [ "$(clipboard)" = "$shown" ] || fail "Ctrl+C after Select All copied '$(clipboard)', not '$shown'"
  press Tab shift+Tab ctrl+c # the entry's selection is the one again
  [ "$(clipboard)" = 1e38 ] || fail "Ctrl+C after moving back to the entry copied '$(clipboard)'"
  right_click ${result:-0 0}
  press c # Copy with nothing selected in the result: all of it
  [ "$(clipboard)" = "$shown" ] || fail "Copy from a result's menu copied '$(clipboard)', not '$shown'"
  echo "-- copied through the menu and Ctrl+C: '$shown'"
fi
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=""
