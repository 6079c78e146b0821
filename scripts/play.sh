#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Extra arguments go to the game.
# scripts/play.sh --web [PORT] builds the browser version instead and serves it on localhost.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ "${1:-}" = "--web" ]; then
  scripts/web/build.sh
  echo "play: open the address below in a browser (Ctrl+C stops the server)"
  exec python3 scripts/web/serve.py build-web/site "${2:-8080}"
fi
scripts/build.sh build -DCOILRUSH_BUILD_TESTS=OFF -DCOILRUSH_BUILD_BENCH=OFF
exec ./build/coilrush "$@"
