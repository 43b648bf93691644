#!/usr/bin/env bash
# The page in headless Chromium: first paint and load to ready against a static replica of the
# start-up window, total transfer size gzipped, and one keystroke to an updated
# result inside the page. Figures only; nothing here fails on time.
# Usage: bench/web.sh [runs-each, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}

# Its own copy of the site: the replica page is written into it.
site=$(bash scripts/build-web.sh build/bench/web/site | tail -n 1)
# Debian's Python, which has Debian's Selenium.
exec /usr/bin/python3 bench/web_page.py "$site" "$runs"
