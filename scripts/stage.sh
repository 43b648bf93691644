# Sourced by the set-up and test scripts: stage headings and a heartbeat for
# long stages, both on stderr so that a script's own output stays clean.

stage_started=$SECONDS
script_started=${script_started:-$SECONDS}

# stage TITLE: closes the previous stage with its time and opens the next.
stage() {
  stage_done
  stage_title=$1
  stage_started=$SECONDS
  printf '\n== %s  [%s since start]\n' "$1" "$(elapsed $((SECONDS - script_started)))" >&2
}

# stage_done: closes the current stage, if any, with its time.
stage_done() {
  if [ -n "${stage_title:-}" ]; then
    printf '   (%s: %d s)\n' "$stage_title" $((SECONDS - stage_started)) >&2
  fi
  stage_title=""
}

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# with_heartbeat COMMAND...: runs COMMAND and, while it runs, prints a line
# every 30 s so that a quiet stage still shows it is alive.
with_heartbeat() {
  local title=${stage_title:-working} started=$SECONDS pid rc=0 beat
  "$@" &
  pid=$!
  (
    n=0
    while sleep 1; do
      ((++n % 30)) || printf '   ... %s, %d s so far\n' "$title" $((SECONDS - started)) >&2
    done
  ) &
  beat=$!
  wait "$pid" || rc=$?
  kill "$beat" 2>/dev/null || true
  wait "$beat" 2>/dev/null || true
  return "$rc"
}
