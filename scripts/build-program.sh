#!/usr/bin/env bash
# Installs what is missing and builds the program (Release) into build/run;
# prints the path of the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2
build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF >&2
cmake --build "$build" --parallel 2 --target orvandel >&2
echo "$PWD/$build/app/orvandel"
