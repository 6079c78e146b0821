#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCOILRUSH_BUILD_TESTS=OFF -DCOILRUSH_BUILD_BENCH=OFF
exec ./build/coilrush "$@"
