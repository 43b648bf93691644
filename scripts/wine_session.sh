# Sourced by the scripts that run the Windows program under Wine (from the
# repository's folder): a fresh Wine prefix on a private virtual display, and
# the program started, driven from the X keyboard and left by its Exit button.
# Everything started here is stopped by its process id in stop_wine_session.
source scripts/virtual_display.sh

program=""

# start_wine_session PREFIX: a new, empty Wine prefix at PREFIX (any old one is
# removed) on a virtual display of its own; sets WINEPREFIX, DISPLAY, xvfb_pid.
start_wine_session() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  start_virtual_display "$WINEPREFIX.xvfb.log"
  wineboot -i >/dev/null 2>&1
  wineserver -p60 2>/dev/null || true # one server for every run that follows
}

# stop_wine_session: stops the program if it still runs, Wine and the display.
stop_wine_session() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  program=""
  wineserver -k 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  return 0
}

# start_program EXE: starts EXE (a Unix or Windows path) under Wine and waits
# for its window, which gets the keyboard focus; sets program (its process id)
# and window. Fails, saying so, when no window shows within a minute.
start_program() {
  wine "$1" &
  program=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Orvandel$' | head -n 1) || true
  if [ -z "$window" ]; then
    echo "$1 showed no window" >&2
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
    return 1
  fi
  sleep 1
  xdotool windowfocus "$window"
  sleep 0.5
}

# leave_by_exit KEY...: presses KEYs, which must take the focus to Exit and
# press it, and waits for the program to end. Fails, saying so, when it does
# not end within 10 s (it is then stopped).
leave_by_exit() {
  xdotool key --delay 80 "$@"
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  local rc=0
  if kill -0 "$program" 2>/dev/null; then
    echo "the program did not end on Exit" >&2
    kill "$program"
    rc=1
  fi
  wait "$program" 2>/dev/null || true
  program=""
  return $rc
}
