#!/usr/bin/env bash
# Builds the desktop game's Debian package and prints its path (the only line on stdout):
#   scripts/package.sh [BUILD_DIR]     (default: build-package)
# Install it with: sudo apt-get install ./build-package/coilrush_*.deb
# COILRUSH_JOBS caps the parallel compile jobs, as for scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-package}"
scripts/build.sh "$dir" -DCOILRUSH_BUILD_TESTS=OFF -DCOILRUSH_BUILD_BENCH=OFF >&2
log="$(cd "$dir" && cpack -G DEB)" || { echo "$log" >&2; echo "package: cpack failed" >&2; exit 1; }
echo "$log" >&2
deb="$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$log" | tail -1)"
[ -f "$deb" ] || { echo "package: cpack named no .deb" >&2; exit 1; }
echo "$deb"
