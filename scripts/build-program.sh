#!/usr/bin/env bash
# Installs what building the program needs, when missing, and builds it
# (Release) into build/run, with the helper that pictures its window on a
# virtual display. Progress goes to stderr; prints the path of the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage.sh

stage "Installing packages (run set)"
bash scripts/install-deps.sh run >&2
build=build/run
stage "Configuring (Release) in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANDEL_TESTS=OFF >&2
stage "Building"
cmake --build "$build" --parallel 2 --target orvandel orvandel_window_shot >&2
stage_done
echo "$PWD/$build/app/qt/orvandel"
