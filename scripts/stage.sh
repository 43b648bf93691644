# Sourced by the set-up and test scripts: stage headings and a heartbeat for
# long stages, both on stderr so that a script's own output stays clean.

stage_started=$SECONDS
script_started=${script_started:-$SECONDS}
stage_cpu_started=0

# children_cpu: user+sys CPU seconds of this shell's finished children so far
# (what was waited for; a daemon such as Xvfb or wineserver is not among them).
# Unlike wall time it hardly moves when other work loads the machine.
children_cpu() {
  local stat
  read -r stat </proc/$$/stat
  read -ra stat <<<"${stat##*) }" # the fields after the command's name
  echo $(((stat[13] + stat[14]) / $(getconf CLK_TCK)))
}

# stage TITLE: closes the previous stage with its time and opens the next.
stage() {
  stage_done
  stage_title=$1
  stage_started=$SECONDS
  stage_cpu_started=$(children_cpu)
  printf '\n== %s  [%s since start]\n' "$1" "$(elapsed $((SECONDS - script_started)))" >&2
}

# stage_done: closes the current stage, if any, with its time.
stage_done() {
  if [ -n "${stage_title:-}" ]; then
    printf '   (%s: %d s, CPU %d s)\n' "$stage_title" $((SECONDS - stage_started)) \
      $(($(children_cpu) - stage_cpu_started)) >&2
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
