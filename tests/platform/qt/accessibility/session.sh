#!/usr/bin/env bash
# Inside dbus-run-session (see on-accessibility-bus.sh): starts the AT-SPI bus,
# waits until it answers, runs the command and stops the bus.
set -uo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$ORVANDEL_A11Y_WORK/atspi.log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; wait $bus 2>/dev/null' EXIT

# Asked without activating it: D-Bus would otherwise start a second launcher.
bus_ready() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 200); do
  bus_ready && break
  sleep 0.05
done
if ! bus_ready; then
  echo "the AT-SPI bus did not start:" >&2
  cat "$ORVANDEL_A11Y_WORK/atspi.log" >&2
  exit 1
fi
"$@"
