#!/usr/bin/env bash
# The page's Lighthouse scores on a phone (CPU 4x slower, slow mobile connection): builds the
# page, then prints Performance, Accessibility, Best Practices and SEO with the total blocking
# time for each of RUNS runs (default 3) and their median. lighthouse.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web/build.sh >/dev/null
cd tests/web
[ -d node_modules/lighthouse ] || npm ci --no-audit --no-fund --loglevel=error
node lighthouse.js "${1:-3}"
