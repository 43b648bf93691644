# Sourced: require_tools SET TOOL:PACKAGE... stops the calling script, naming
# what is missing, when a tool it needs is not on PATH. Run after
# scripts/install-deps.sh SET, so a set that lacks a tool (or a machine where
# installing failed) ends the command here instead of in a package built
# without it.
require_tools() {
  local set_name=$1 entry tool missing=0
  shift
  for entry in "$@"; do
    tool=${entry%%:*}
    if ! command -v "$tool" >/dev/null; then
      echo "$(basename "$0"): '$tool' not found on PATH; it comes with the Debian package ${entry#*:}" \
        "(bash scripts/install-deps.sh $set_name installs it)" >&2
      missing=1
    fi
  done
  [ $missing -eq 0 ] || exit 1
}
