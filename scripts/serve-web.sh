#!/usr/bin/env bash
# Builds the site (scripts/build-web.sh) and serves it on 127.0.0.1 until
# Ctrl+C, compressed as a static host should serve it (scripts/serve_site.py,
# Python's standard library only); prints the address to open.
#   serve-web.sh [PORT]    (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
site=$(bash scripts/build-web.sh)
echo "Orvandel in the browser: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
exec python3 scripts/serve_site.py --bind 127.0.0.1 --port "$port" "$site"
