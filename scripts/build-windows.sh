#!/usr/bin/env bash
# Cross-compiles the Windows program with MinGW-w64 (Release, statically
# linked: one orvandel.exe and no DLLs) and makes what is shipped of it: the
# installer orvandel-<version>-x64.msi and the portable orvandel-<version>-win64.zip.
# Prints the paths of the three, one a line.
#   build-windows.sh                  the version in project(), into build/windows/program
#   build-windows.sh --version X.Y.Z  the same sources as version X.Y.Z, into
#                                     build/windows/program-X.Y.Z (the installer test's
#                                     newer and older releases)
# Installs the windows set first (scripts/install-deps.sh windows) and stops,
# naming the tool, where one is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/require_tools.sh
version=""
build=build/windows/program
if [ "${1:-}" = "--version" ]; then
  version=${2:?build-windows.sh: --version needs a version, such as 1.0.1}
  build=build/windows/program-$version
fi

bash scripts/install-deps.sh windows >&2
require_tools windows cmake:cmake ninja:ninja-build x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix \
  x86_64-w64-mingw32-windres:binutils-mingw-w64-x86-64 wixl:wixl
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF -DORVANDEL_VERSION="$version" >&2
cmake --build "$build" --parallel 2 --target orvandel orvandel_installer orvandel_portable >&2
cat "$build/windows-files.txt"
