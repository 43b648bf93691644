#!/usr/bin/env bash
# Builds the browser version with Emscripten and writes the whole site (page,
# script, wasm, manifest, service worker, icons) to one folder, by default
# build/web/site; prints that folder's path. Installs the `web` package set
# when any of it is missing; needs no network otherwise.
#   build-web.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/web/site}
bash scripts/install-deps.sh web >&2
# emcc's JavaScript optimizer needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

tree=build/web/tree
mkdir -p "$(dirname "$tree")"
emcmake cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DORVANDEL_TESTS=OFF >"$tree.log" 2>&1 ||
  { cat "$tree.log" >&2; exit 1; }
cmake --build "$tree" --parallel 2 >&2

rm -rf "$out"
mkdir -p "$out"
cp -r "$tree/app/web/site/." "$out/"
gzipped=0
for f in "$out"/*; do gzipped=$((gzipped + $(gzip -9c "$f" | wc -c))); done
echo "site: $(du -cb "$out"/* | tail -n 1 | cut -f1) bytes, $gzipped bytes gzipped (wasm $(stat -c %s "$out/orvandel.wasm"))" >&2
cd "$out" && pwd
