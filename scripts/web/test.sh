#!/usr/bin/env bash
# The browser build's tests: installs what they need (Emscripten, Chromium, SDL2 for the
# browser, the test driver from npm), builds the page and plays it in headless Chromium.
# A machine where Emscripten cannot be installed skips them with a message instead of failing.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! scripts/web/setup.sh || ! command -v emcc >/dev/null; then
  echo "web test: SKIPPED: Emscripten is not installed and could not be installed here"
  exit 0
fi
scripts/web/build.sh
cd tests/web
[ -d node_modules/playwright-core ] && [ -d node_modules/lighthouse ] || npm ci --no-audit --no-fund --loglevel=error
node --test
