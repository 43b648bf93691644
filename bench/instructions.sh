#!/usr/bin/env bash
# Instructions executed by the program and by both references (the empty
# window and the static replica of the start-up window), from exec until 2 s
# after the window showed (mapped, painted and idle), counted by valgrind's callgrind on a private Xvfb
# display. Unlike wall-clock start-up on a shared machine, the count repeats
# to a fraction of a percent. Runs are interleaved, the order rotating.
# Usage: bench/instructions.sh [build-dir] [runs-each]   (defaults build/bench, 3)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
runs=${2:-3}
shot=$build/tools/orvandel_window_shot
declare -A binary=(
  [program]=${BENCH_PROGRAM:-$build/app/qt/orvandel}
  [replica]=${BENCH_REPLICA:-$build/bench/replica/orvandel_replica}
  [empty]=${BENCH_REFERENCE:-$build/bench/reference/orvandel_reference}
)
declare -A title=([program]="Orvandel" [replica]="Orvandel replica" [empty]="Orvandel reference")
for f in "${binary[@]}" "$shot"; do
  [ -x "$f" ] || { echo "missing $f; build with -DORVANDEL_BENCH=ON first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "missing valgrind (apt-get install valgrind)" >&2; exit 1; }

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  local pid
  for pid in "$app_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  done
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source scripts/virtual_display.sh
start_virtual_display "$work/xvfb.log"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb # the display above, whatever the caller names

source bench/proc_cpu.sh

# count KIND N: one run; appends "KIND instructions" to the data file.
count() {
  local kind=$1 n=$2 out=$work/$1-$2.callgrind
  mkdir -p "$work/config-$kind-$n"
  XDG_CONFIG_HOME=$work/config-$kind-$n valgrind --tool=callgrind --callgrind-out-file="$out" \
    "${binary[$kind]}" >"$work/$kind.log" 2>&1 &
  app_pid=$!
  # Returns about 0.5 s after the window is viewable (it lets it paint first).
  "$shot" "${title[$kind]}" "$work/$kind.png" 120 >/dev/null || {
    echo "$kind: no window (see $work/$kind.log)" >&2
    exit 1
  }
  # Under valgrind a loaded machine can leave the first paint unfinished for
  # seconds after the window is mapped: "showed" is when the program has
  # gone idle (no CPU time for 1 s), so every run counts the same work.
  local before after=-1 quiet=0
  for _ in $(seq 240); do
    before=$after
    after=$(cpu_ticks "$app_pid")
    if [ "$after" = "$before" ]; then ((++quiet)); else quiet=0; fi
    ((quiet >= 4)) && break
    sleep 0.25
  done
  sleep 2
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  local total
  total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p; s/^totals: *\([0-9]*\).*/\1/p' "$out" | head -n 1)
  [ -n "$total" ] || { echo "$kind: no callgrind totals in $out" >&2; exit 1; }
  echo "$kind $total" >>"$work/data"
}

echo "callgrind on Xvfb $DISPLAY, $runs runs each, interleaved" >&2
kinds=(program replica empty)
: >"$work/data"
for i in $(seq "$runs"); do
  for k in 0 1 2; do
    count "${kinds[(i + k) % 3]}" "$i"
  done
  printf '.' >&2
done
echo >&2
cp "$work/data" "$build/instructions-runs.txt"
mkdir -p "$build/callgrind" && cp "$work"/*.callgrind "$build/callgrind/" # for callgrind_annotate

median() {
  sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}
spread() { # (max - min) / median, in per cent
  sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.2f", (a[NR] - a[1]) * 100 / m }'
}
of() { awk -v k="$1" '$1 == k { print $2 }' "$work/data"; }
p=$(of program | median)
q=$(of replica | median)
r=$(of empty | median)
printf 'instructions, exec until 2 s after the window showed (median of %d; spread max-min)\n' "$runs"
printf '  program  %14.0f  (%s %%)\n' "$p" "$(of program | spread)"
printf '  replica  %14.0f  (%s %%)\n' "$q" "$(of replica | spread)"
printf '  empty    %14.0f  (%s %%)\n' "$r" "$(of empty | spread)"
awk -v p="$p" -v q="$q" -v r="$r" 'BEGIN {
  printf "  program/replica %.3f   program/empty %.3f   replica/empty %.3f\n", p / q, p / r, q / r }'
