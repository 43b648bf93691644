#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when
# any is missing. Runs as root (or through sudo).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools             # window, settings, locale
  libgl-dev                                   # Qt6Gui's CMake package looks for OpenGL
  libgtest-dev libgmock-dev libbenchmark-dev  # tests and benchmarks
  clang libclang-rt-14-dev                    # fuzzing and sanitizers
  xvfb xauth xdotool x11-utils imagemagick    # headless window runs, screenshots, start-up timing
  fonts-liberation                            # metric-compatible stand-in for Arial
  openbox xclip                               # window manager and clipboard reader for the focus and copy tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
