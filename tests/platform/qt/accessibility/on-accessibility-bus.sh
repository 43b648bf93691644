#!/usr/bin/env bash
# Runs a command as on a desktop with assistive technology: a private X display
# with openbox (../on-private-display.sh), a private D-Bus session and its own
# AT-SPI bus. Everything started here is stopped by its process id when the
# command ends; its exit status is returned. A private PID namespace, where it
# can be had, keeps a screen reader's "already running" check to this run and
# lets nothing outlive it.
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 command [argument...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ORVANDEL_A11Y_INNER:-}" ]; then
  export ORVANDEL_A11Y_INNER=1
  if unshare --pid --fork --mount-proc true 2>/dev/null; then
    exec unshare --pid --fork --mount-proc bash "$0" "$@"
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings, a screen reader's profile and runtime files stay in this run's folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime ORVANDEL_A11Y_WORK=$work
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt talks to the AT-SPI bus only when told that assistive technology is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
bash "$here/../on-private-display.sh" dbus-run-session -- bash "$here/session.sh" "$@"
