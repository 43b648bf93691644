# Sourced: cpu_ticks PID prints the process's user + system CPU time in clock
# ticks, as the kernel counts them in /proc/PID/stat.
cpu_ticks() {
  local stat rest
  stat=$(<"/proc/$1/stat")
  rest=${stat##*) } # the command name may hold blanks and parentheses
  read -ra f <<<"$rest"
  echo $((f[11] + f[12]))
}
