#!/usr/bin/env bash
# Installs the Debian packages of one purpose, when any is missing.
#   install-deps.sh run        building and running the program (scripts/run.sh)
#   install-deps.sh display    a virtual display, for scripts/run.sh where there is none
#   install-deps.sh package    the Debian package and its checks (scripts/package.sh): run + package
#   install-deps.sh windows    the Windows program, installer and zip (scripts/build-windows.sh)
#   install-deps.sh web        building the browser version (scripts/build-web.sh)
#   install-deps.sh test       everything scripts/test.sh needs: run + display + package + windows + web + test
#   install-deps.sh --list SET prints SET's packages, one a line, and installs nothing
# Runs as root (or through sudo). Recommended packages are not installed: what a
# purpose needs is named here, so each list is the whole truth about it.
set -euo pipefail

# One package a line, with the reason it is there. Add a package to the list of
# the purpose that needs it; the run list stays what a user of the program needs.
run_packages=(
  g++                 # the compiler
  cmake               # the build
  ninja-build         # the build
  pkgconf             # Qt's CMake packages find some system libraries through it
  qt6-base-dev        # Qt 6 Widgets, moc and rcc, and the xcb platform plugin
  libxkbcommon-dev    # Qt6Gui's CMake package looks for XKB and says "Could NOT find XKB" without it
  fonts-liberation    # Liberation Sans, metric-compatible with the window's designed Arial
  fonts-dejavu-core   # a sans-serif face for the selection frame's "MS Sans Serif"; with Liberation alone it falls to a monospaced face
  libfmt-dev          # {fmt}, header-only: the shortest digits of a number (core/float_text.cpp)
  libfast-float-dev   # fast_float, header-only: exact reading of a number (core/float_text.cpp)
)

web_packages=(
  cmake               # the build
  ninja-build         # the build
  emscripten          # compiles the model and the browser binding to WebAssembly; brings node (which also writes the start-up window into index.html at build time) and python3 (scripts/serve_site.py serves the site)
  node-acorn          # emcc's JavaScript optimizer needs acorn (found through NODE_PATH)
  libfmt-dev          # as in the run set: the core's number text
  libfast-float-dev   # as in the run set: the core's number text
)

display_packages=(
  xvfb                # a virtual X display when the machine has none
)

package_packages=(
  file                # CPack's DEB generator needs it to work out shared-library dependencies
  dpkg-dev            # dpkg-shlibdeps, which works those dependencies out
  desktop-file-utils  # desktop-file-validate for the desktop entry
  appstream           # appstreamcli validate for the metainfo
  lintian             # checks the Debian package
  xvfb                # the package check starts the unpacked program on a virtual display
)

windows_packages=(
  cmake               # the build
  ninja-build         # the build
  g++-mingw-w64-x86-64-posix # cross-compiles the Windows program and its tests (posix threads; brings windres)
  wixl                # builds the Windows installer (.msi) from app/win32/orvandel.wxs
  libfmt-dev          # as in the run set: the core's number text, header-only in the cross build too
  libfast-float-dev   # as in the run set: the core's number text, header-only in the cross build too
)

test_packages=(
  libgtest-dev        # the test suite
  libgmock-dev        # the test suite
  libbenchmark-dev    # bench/, built with every test build so it cannot rot
  clang               # fuzz targets and the sanitized build
  libclang-rt-14-dev  # libFuzzer and the sanitizer runtimes for clang
  xauth               # xvfb-run, for display tests that use it
  xdotool             # finds and drives windows in screenshots and start-up timing
  x11-utils           # xev and xdpyinfo for start-up timing
  imagemagick         # screenshots (import) and the icon's PNG sizes (convert)
  valgrind            # instruction counts of start-up (callgrind)
  openbox             # a real window manager for the placement, focus and copy tests
  xclip               # reads the clipboard from another program in the copy tests
  googletest          # GoogleTest's sources, built with MinGW-w64 for the Windows tests
  wine                # runs the Windows tests and program (the wine command)
  wine64              # the 64-bit Wine that runs them
  fonts-wine          # Wine's own fonts, among them a stand-in for MS Sans Serif
  libxrandr2          # Wine: monitors and their work areas
  libxrender1         # Wine: drawing on the X display
  libxi6              # Wine: keyboard and mouse input
  libxcursor1         # Wine: cursors
  libxinerama1        # Wine: monitor layout where RandR does not tell it
  msitools            # msiinfo, which reads the installer's tables in the installer test
  chromium            # the browser tests run the page in it, headless
  chromium-driver     # WebDriver for that Chromium
  python3-selenium    # drives it from the browser tests and bench/web.sh
  orca                # the screen reader whose speech the accessibility test checks
  python3-pyatspi     # reads the program's accessible tree over the AT-SPI bus in the accessibility tests
  at-spi2-core        # the AT-SPI bus those tests start
  dbus                # a private D-Bus session for them (dbus-run-session)
  x11-xserver-utils   # xrandr: two screens side by side on one virtual display for the placement test
  python3-fluids      # oracle for the pipe-run tests: friction factors and pipe schedules (never used at run time)
  python3-iapws       # oracle for the pipe-run tests: water density and viscosity (never used at run time)
)

list_of() {
  case $1 in
    run) printf '%s\n' "${run_packages[@]}" ;;
    display) printf '%s\n' "${display_packages[@]}" ;;
    package) printf '%s\n' "${run_packages[@]}" "${package_packages[@]}" ;;
    windows) printf '%s\n' "${windows_packages[@]}" ;;
    web) printf '%s\n' "${web_packages[@]}" ;;
    test) printf '%s\n' "${run_packages[@]}" "${display_packages[@]}" "${package_packages[@]}" \
      "${windows_packages[@]}" "${web_packages[@]}" "${test_packages[@]}" | awk '!seen[$0]++' ;;
    *) echo "install-deps.sh: unknown set '$1' (run, display, package, windows, web, test)" >&2; return 2 ;;
  esac
}

if [ "${1:-}" = "--list" ]; then
  list_of "${2:-}"
  exit
fi
set_name=${1:-run}
mapfile -t packages < <(list_of "$set_name")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "Packages ($set_name): all ${#packages[@]} installed"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Packages ($set_name): installing ${missing[*]}"
echo "  (a fresh Debian 12 machine fetches and sets up a few hundred packages here; apt's own lines follow)"
$sudo apt-get update
# apt's "Get:", "Unpacking" and "Setting up" lines are the progress; its
# interactive progress bar needs a terminal and is turned off.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
  -o Dpkg::Progress-Fancy=0 -o APT::Color=0 "${missing[@]}"
