# Sourced: start_virtual_display LOG starts an Xvfb on a free display number,
# in a session of its own so that it outlives the calling script if need be,
# waits until it accepts clients, and sets DISPLAY and xvfb_pid.
start_virtual_display() {
  local log=$1 numfile number
  numfile=$(mktemp)
  # Xvfb picks the number itself and writes it to fd 3 once it is ready.
  setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numfile" </dev/null >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$numfile" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  number=$(tr -dc 0-9 <"$numfile")
  rm -f "$numfile"
  if [ -z "$number" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    echo "Could not start a virtual display; see $log" >&2
    return 1
  fi
  export DISPLAY=:$number
}

# wm_ready: a window manager has named itself on the root window.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# framed WINDOW: within 5 s the window manager has put a frame with a title bar
# round WINDOW (its top frame extent is above 0).
framed() {
  local top
  for _ in $(seq 50); do
    top=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*$/\1/p')
    [ "${top:-0}" -gt 0 ] && return 0
    sleep 0.1
  done
  return 1
}
