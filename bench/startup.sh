#!/usr/bin/env bash
# Start-up, memory and idle cost of the program against two references: an
# empty Qt Widgets window (bench/reference) and a static replica of the
# program's start-up window (bench/replica), on a private Xvfb display, runs
# interleaved so all three see the same machine.
# Usage: bench/startup.sh [build-dir] [runs-each]   (defaults build/bench, 15)
# BENCH_PROGRAM / BENCH_REFERENCE / BENCH_REPLICA put another binary in a place, to try a change.
#
# Per run:
#   start-up  exec until the top-level window is mapped (MapNotify on the root,
#             watched by xev, so there is no polling interval in the figure)
#   peak RSS  VmHWM from /proc/PID/status, read just before the process is stopped
#   CPU       run time of its threads from /proc/PID/task/*/schedstat (ns) until
#             the window showed, and over the 2 s after; utime+stime from
#             /proc/PID/stat (clock ticks) over the same 2 s
#   wake-ups  context switches of all its threads from 0.5 s to 2 s after it showed
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
runs=${2:-15}
program=${BENCH_PROGRAM:-$build/app/qt/orvandel}
reference=${BENCH_REFERENCE:-$build/bench/reference/orvandel_reference}
replica=${BENCH_REPLICA:-$build/bench/replica/orvandel_replica}
for f in "$program" "$reference" "$replica"; do
  [ -x "$f" ] || { echo "missing $f; build with -DORVANDEL_BENCH=ON first" >&2; exit 1; }
done
for tool in Xvfb xev xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb x11-utils xdotool)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
XEV_PID=""

cleanup() {
  # Everything started here is stopped by its own process id.
  local pid
  for pid in "$app_pid" "$XEV_PID" "$xvfb_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display number nobody uses.
display=""
for n in $(seq 90 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    xdpyinfo -display ":$n" >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if xdpyinfo -display ":$n" >/dev/null 2>&1; then
    display=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$display" ] || { echo "no free display for Xvfb" >&2; exit 1; }
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb # the display above, whatever the caller names

# Every window mapped on the root arrives here as it happens.
coproc XEV { exec xev -display "$display" -root -event substructure; }
sleep 0.3

mkdir -p "$work/config"
export XDG_CONFIG_HOME=$work/config # the user's own settings stay untouched
clk_tck=$(getconf CLK_TCK)

source bench/proc_cpu.sh

# Nanoseconds on a CPU, summed over the live threads.
cpu_ns() {
  local total=0 task ns _
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}

context_switches() {
  local total=0 task v n
  for task in /proc/"$1"/task/*/status; do
    v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task" 2>/dev/null) || continue
    n=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$task" 2>/dev/null) || continue
    total=$((total + ${v:-0} + ${n:-0}))
  done
  echo "$total"
}

# measure KIND BINARY TITLE: appends one line to the data file:
#   KIND startup_ms peak_rss_kb cpu_2s_ms(ticks) wakeups startup_cpu_ms cpu_2s_us(schedstat)
measure() {
  local kind=$1 binary=$2 title=$3 line id t0 t1="" name
  while read -r -t 0.05 -u "${XEV[0]}" line; do :; done # forget earlier windows
  t0=$EPOCHREALTIME
  "$binary" >>"$work/$kind.log" 2>&1 &
  app_pid=$!
  while [ -z "$t1" ]; do
    if ! read -r -t 15 -u "${XEV[0]}" line; then
      echo "$kind: no window within 15 s (see $work/$kind.log)" >&2
      exit 1
    fi
    [[ $line == MapNotify* ]] || continue
    local mapped_at=$EPOCHREALTIME
    read -r -t 5 -u "${XEV[0]}" line
    id=$(sed -n 's/.*, window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ "$name" = "$title" ] && t1=$mapped_at
  done
  xdotool search --onlyvisible --name "^$title\$" >/dev/null || { echo "$kind: window not visible" >&2; exit 1; }
  # A desktop gives a new window the keyboard; Xvfb has no window manager to do it.
  xdotool windowfocus "$id"

  local cpu0 cpu1 ctx_a ctx_b ns0 ns1
  ns0=$(cpu_ns "$app_pid")
  cpu0=$(cpu_ticks "$app_pid")
  sleep 0.5
  ctx_a=$(context_switches "$app_pid")
  sleep 1.5
  ctx_b=$(context_switches "$app_pid")
  cpu1=$(cpu_ticks "$app_pid")
  ns1=$(cpu_ns "$app_pid")
  local hwm
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app_pid/status")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  awk -v k="$kind" -v t0="$t0" -v t1="$t1" -v h="$hwm" -v c=$((cpu1 - cpu0)) -v tck="$clk_tck" -v w=$((ctx_b - ctx_a)) \
    -v s0="$ns0" -v s1="$ns1" \
    'BEGIN { printf "%s %.1f %d %.0f %d %.1f %.0f\n", k, (t1 - t0) * 1000, h, c * 1000 / tck, w, s0 / 1e6, (s1 - s0) / 1e3 }' \
    >>"$work/data"
}

run_program() { measure program "$program" "Orvandel"; }
run_reference() { measure reference "$reference" "Orvandel reference"; }
run_replica() { measure replica "$replica" "Orvandel replica"; }

echo "Xvfb on $display; $runs runs each, interleaved, after one warm-up run each" >&2
run_program
run_reference
run_replica
: >"$work/data"
order=(run_program run_reference run_replica)
for i in $(seq "$runs"); do
  # Rotate which goes first, so none always follows the same one.
  for k in 0 1 2; do
    ${order[(i + k) % 3]}
  done
  printf '.' >&2
done
echo >&2
cp "$work/data" "$build/startup-runs.txt" # every run, for a closer look

median() {
  sort -n | awk '{ a[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}
column_of() { awk -v k="$1" -v c="$2" '$1 == k { print $c }' "$work/data"; }
# Ratio of each A run to the B run of the same round, then their median.
pair_ratio_median() {
  paste <(column_of "$1" "$3") <(column_of "$2" "$3") | awk '$2 > 0 { print $1 / $2 }' | median
}
ratio() { awk -v p="$1" -v r="$2" 'BEGIN { if (r > 0) printf "%.3f", p / r; else print "-" }'; }
paired() { pair_ratio_median "$1" "$2" "$3" | awk '{ if ($1 == "-") print "-"; else printf "%.3f", $1 }'; }

echo "Medians; ratios as median/median and, in brackets, the median of the per-round ratios."
printf '%-22s %9s %9s %9s %17s %17s %17s\n' "" program replica empty "program/replica" "program/empty" "replica/empty"
report() {
  local label=$1 col=$2 p q r
  p=$(column_of program "$col" | median)
  q=$(column_of replica "$col" | median)
  r=$(column_of reference "$col" | median)
  printf '%-22s %9s %9s %9s %17s %17s %17s\n' "$label" "$p" "$q" "$r" \
    "$(ratio "$p" "$q") ($(paired program replica "$col"))" \
    "$(ratio "$p" "$r") ($(paired program reference "$col"))" \
    "$(ratio "$q" "$r") ($(paired replica reference "$col"))"
}
report "start-up (ms)" 2
report "peak RSS (kB)" 3
report "start-up CPU (ms)" 6
report "CPU, first 2 s (ms)" 4
report "CPU, first 2 s (us)" 7
report "idle wake-ups (1.5 s)" 5
