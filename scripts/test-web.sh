#!/usr/bin/env bash
# The browser tests: builds the site and runs tests/web in Debian's headless
# Chromium through WebDriver, the site served by scripts/serve_site.py on
# 127.0.0.1. Screenshots go to build/web.
# Usage: scripts/test-web.sh [BUILD_DIR] [TEST...]
#   BUILD_DIR  a CMake build holding tests/session/session_replay (default
#              build/test; built there if missing, or in build/web-replay)
#   TEST       sessions, offline, phone, accessibility, any_window, load_error,
#              long_numbers, key_routing, announcements, first_visit, pipe_run,
#              pipe_run_sessions, separator (default: all)
# ORVANDEL_WEB_SEED=n replays one random session seed with every action in words.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/test
if [ $# -gt 0 ] && [ -d "$1" ]; then build=$1; shift; fi
tests=("$@")
[ ${#tests[@]} -gt 0 ] || tests=(sessions offline phone accessibility any_window load_error separator long_numbers key_routing
                                 announcements first_visit pipe_run pipe_run_sessions)

for p in chromium chromium-driver python3-selenium; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    { echo "missing $p: bash scripts/install-deps.sh test" >&2; exit 1; }
done

# The native model the sessions are compared with.
if [ ! -f "$build/CMakeCache.txt" ]; then
  build=build/web-replay
  cmake -S . -B "$build" -G Ninja -DORVANDEL_GUI=OFF >/dev/null
fi
cmake --build "$build" --parallel 2 --target session_replay >/dev/null

site=$(bash scripts/build-web.sh build/web/site | tail -n 1)
case $site in /*) ;; *) site=$PWD/$site ;; esac
# The page's module with a window of the tests' own, from the same tree.
NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} cmake --build build/web/tree --parallel 2 --target sample_window >/dev/null

modules=()
for t in "${tests[@]}"; do modules+=("test_$t"); done
export ORVANDEL_WEB_SITE=$site ORVANDEL_WEB_OUT=$PWD/build/web
export ORVANDEL_REPLAY=$PWD/$build/tests/session/session_replay
export ORVANDEL_WEB_SAMPLE=$PWD/build/web/tree/tests/platform/web/sample
cd tests/web
# Debian's Python, which has Debian's Selenium.
exec /usr/bin/python3 -m unittest -v "${modules[@]}"
