#!/usr/bin/env bash
# Cross-compiles the Windows program with MinGW-w64 into build/windows/program
# (Release, statically linked: one orvandel.exe and no DLLs); prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2
build=build/windows/program
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF >&2
cmake --build "$build" --parallel 2 --target orvandel >&2
echo "$PWD/$build/app/win32/orvandel.exe"
