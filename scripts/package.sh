#!/usr/bin/env bash
# Builds the Debian package orvandel_<version>_<arch>.deb and prints its path.
#   package.sh                  builds the program (as scripts/run.sh does) and packs it
#   package.sh BUILD_DIR        packs from an already configured build folder
#   package.sh --check [BUILD_DIR]
#                               also validates the desktop entries, the metainfo and
#                               the package (lintian: no error), then unpacks it and
#                               starts the unpacked program on a virtual display as
#                               each desktop entry does, which must show that entry's
#                               window and end cleanly when it is closed
# Installs the package set first (scripts/install-deps.sh package) and stops,
# naming the tool, where one is missing; a package whose Depends lacks a
# library the program links is refused (scripts/check-deb-depends.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/require_tools.sh

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
bash scripts/install-deps.sh package >&2
# CPack's DEB generator finds its helpers wherever they are, and without
# dpkg-shlibdeps it makes a package that depends on the fonts alone.
require_tools package file:file dpkg-shlibdeps:dpkg-dev dpkg-architecture:dpkg-dev readelf:binutils
[ $check -eq 0 ] || require_tools package desktop-file-validate:desktop-file-utils \
  appstreamcli:appstream lintian:lintian Xvfb:xvfb
if [ -n "${1:-}" ]; then
  build=$1
  cmake --build "$build" --parallel 2 --target orvandel orvandel_window_shot >&2
else
  bash scripts/build-program.sh >/dev/null
  build=build/run
fi
build=$(cd "$build" && pwd)

(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$build/cpack.log")
[ -f "$deb" ] || { echo "cpack made no .deb; see $build/cpack.log" >&2; exit 1; }
bash scripts/check-deb-depends.sh "$deb"
echo "package: $deb" >&2
[ $check -eq 1 ] || { echo "$deb"; exit 0; }

scratch=$(mktemp -d)
program_pid=""
xvfb_pid=""
cleanup() {
  local pid
  for pid in "$program_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
  return 0
}
trap cleanup EXIT

dpkg-deb -f "$deb" >&2
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

echo "desktop-file-validate:" >&2
for entry in orvandel orvandel-pipe-run; do
  desktop-file-validate "$root/usr/share/applications/$entry.desktop" >&2
done
echo "  no complaints" >&2

echo "appstreamcli validate --no-net:" >&2
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >&2

echo "lintian (fails on errors; warnings and notes listed):" >&2
lintian --fail-on error --display-info "$deb" >&2 || { echo "lintian found errors" >&2; exit 1; }
echo "  no errors" >&2

for f in usr/bin/orvandel usr/share/applications/orvandel-pipe-run.desktop \
  usr/share/icons/hicolor/scalable/apps/orvandel.svg \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/orvandel.png \
  usr/share/doc/orvandel/copyright; do
  [ -f "$root/$f" ] || { echo "package lacks /$f" >&2; exit 1; }
done
if readelf -d "$root/usr/bin/orvandel" | grep -qE 'RUNPATH|RPATH'; then
  echo "the packaged binary carries a run path:" >&2
  readelf -d "$root/usr/bin/orvandel" | grep -E 'RUNPATH|RPATH' >&2
  exit 1
fi

# Installing without the package puts the same files in the same places
# (apart from the desktop caches it refreshes, which the package manager
# refreshes for a package).
cmake --install "$build" --prefix "$scratch/installed/usr" >/dev/null
if ! diff <(cd "$scratch/installed" && find . -type f ! -name '*.cache' | sort) \
  <(cd "$root" && find . -type f | sort) >&2; then
  echo "cmake --install and the package differ (<: cmake --install, >: package)" >&2
  exit 1
fi
echo "cmake --install: the same $(cd "$root" && find . -type f | wc -l) files as the package" >&2

# The unpacked program on a virtual display, the loader left to find its
# libraries by itself, started as each desktop entry starts it: it must show
# the entry's window and, asked to close as by the close box, store that
# window's position and exit with status 0.
mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
source scripts/virtual_display.sh
start_virtual_display "$scratch/xvfb.log"
# start_entry ENTRY TITLE SECTION: runs the entry's Exec line with the unpacked program.
start_entry() {
  local entry=$1 title=$2 section=$3 exec status=0 config=$scratch/config-$1
  exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$entry.desktop")
  [[ $exec == orvandel* ]] || { echo "$entry.desktop runs '$exec', not orvandel" >&2; exit 1; }
  echo "starting the unpacked program as $entry.desktop does ($exec):" >&2
  mkdir -p "$config"
  # Word-split as a launcher splits it (no quoting in these entries).
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config "$root/usr/bin/orvandel" ${exec#orvandel} >"$scratch/$entry.log" 2>&1 &
  program_pid=$!
  if ! "$build/tools/orvandel_window_shot" --close "$title" "$scratch/$entry.png" 30 >/dev/null; then
    echo "the unpacked program showed no window '$title'" >&2
    cat "$scratch/$entry.log" >&2
    exit 1
  fi
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "the unpacked program did not end when its window '$title' was closed" >&2
    exit 1
  fi
  wait "$program_pid" || status=$?
  program_pid=""
  if [ $status -ne 0 ]; then
    echo "the unpacked program ended with status $status" >&2
    cat "$scratch/$entry.log" >&2
    exit 1
  fi
  sed -n "/^\[$section\]/,/^\[/p" "$config/Orvandel/Orvandel.conf" 2>/dev/null | grep -q '^Top=' ||
    { echo "the unpacked program ended without storing the position of '$title'" >&2; exit 1; }
  echo "  showed its window '$title', stored its position when closed and ended with status 0" >&2
}
start_entry orvandel Orvandel Settings
start_entry orvandel-pipe-run "Pipe Run" PipeRun
echo "$deb"
