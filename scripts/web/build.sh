#!/usr/bin/env bash
# Builds the browser version into build-web/site (installing Emscripten and SDL2 for it when
# missing) and prints the sizes the player downloads, raw and as the build's gzip and brotli copies.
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
# The install sheet's screenshots, taken of the page just built (again only when the program
# or the page changed).
if [ ! -f "$site/screenshot-narrow.png" ] || [ "$site/coilrush.wasm" -nt "$site/screenshot-narrow.png" ] ||
   [ "$site/index.html" -nt "$site/screenshot-narrow.png" ]; then
  [ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  (cd tests/web && COILRUSH_SITE="$(cd ../.. && pwd)/$site" node measure.js install-screenshots)
fi
# What a browser downloads for the first frame: the page, its script, the program, the manifest
# and the tab's icon; as sent by scripts/web/serve.py, from the build's compressed copies.
total_raw=0
total_gz=0
total_br=0
for f in index.html page.js coilrush.js coilrush.wasm manifest.webmanifest icon-48.png; do
  raw=$(stat -c %s "$site/$f")
  gz=$raw
  br=$raw
  [ -f "$site/$f.gz" ] && gz=$(stat -c %s "$site/$f.gz")
  [ -f "$site/$f.br" ] && br=$(stat -c %s "$site/$f.br")
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
  total_br=$((total_br + br))
  printf 'web build: %-20s %9d bytes, %9d gzip, %9d brotli\n' "$f" "$raw" "$gz" "$br"
done
printf 'web build: %-20s %9d bytes, %9d gzip, %9d brotli\n' "first load" "$total_raw" "$total_gz" "$total_br"
# The download budget on a slow phone connection: 800 KB as gzip sends it.
if [ "$total_gz" -gt $((800 * 1024)) ]; then
  echo "web build: WARNING: the first load is over its 800 KB budget as gzip sends it"
fi
echo "web build: the page is in $site"
