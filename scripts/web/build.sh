#!/usr/bin/env bash
# Builds the browser version into build-web/site (installing Emscripten and SDL2 for it when
# missing) and prints the sizes the player downloads, raw and gzip-compressed.
# COILRUSH_JOBS caps the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web/setup.sh
export NODE_PATH=/usr/share/nodejs
# Optimised for speed, not size: at -Os this compiler leaves even a vector's size() as a call,
# which about doubles the cost of a frame; -O3 costs about 8% more download.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"${COILRUSH_JOBS:-$(nproc)}"
site=build-web/site
total_raw=0
total_gz=0
for f in coilrush.wasm coilrush.js; do
  raw=$(stat -c %s "$site/$f")
  gz=$(gzip -9 -c "$site/$f" | wc -c)
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
  printf 'web build: %-14s %9d bytes, %9d gzip-compressed\n' "$f" "$raw" "$gz"
done
printf 'web build: %-14s %9d bytes, %9d gzip-compressed\n' "wasm + js" "$total_raw" "$total_gz"
echo "web build: the page is in $site"
