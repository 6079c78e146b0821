#!/usr/bin/env bash
# The Elimination benchmark (80 bots, 120 s of game time) natively and in headless Chromium in
# one run, each on one pinned core: mean and p99 frame cost, and the browser's over the native.
# Each side plays the match twice and times the second; the first, the match a player meets
# right after the page loads, is shown too. Equal digests say both sides played the same match.
# COILRUSH_JOBS caps the parallel compile jobs (default: every core); BENCH_CORE picks the core.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${COILRUSH_JOBS:-$(nproc)}"
core="${BENCH_CORE:-2}"
scripts/web/build.sh >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build build-web --target coilrush_browser_bench -j"$jobs" >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCOILRUSH_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target coilrush_bench -j"$jobs" >/dev/null
[ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

native=$(taskset -c "$core" build-bench/coilrush_bench --benchmark_filter=Elimination | grep '^Elimination')
browser=$(cd tests/web && taskset -c "$core" node measure.js bench ../../build-web/bench | grep '^browser elimination: ')
echo "native:  $native"
echo "browser: ${browser#browser elimination: }"
python3 - "$native" "${browser#browser elimination: }" <<'PY'
import json, re, sys
native, browser = sys.argv[1], json.loads(sys.argv[2])
mean = float(re.search(r'mean ([0-9.]+) ms', native).group(1))
p99 = float(re.search(r'p99 ([0-9.]+) ms', native).group(1))
cold = re.search(r'first match after start: mean ([0-9.]+) ms, p99 ([0-9.]+) ms', native)
digest = re.search(r'digest ([0-9a-f]+)', native).group(1)
print(f"bench: browser / native frame cost: mean {browser['mean_ms'] / mean:.2f}x "
      f"({browser['mean_ms']:.3f} / {mean:.3f} ms), p99 {browser['p99_ms'] / p99:.2f}x "
      f"({browser['p99_ms']:.3f} / {p99:.3f} ms)")
print(f"bench: the first match after start: mean {browser['cold_mean_ms']:.3f} / "
      f"{float(cold.group(1)):.3f} ms, p99 {browser['cold_p99_ms']:.3f} / {float(cold.group(2)):.3f} ms")
if browser['digest'] != digest:
    print(f"bench: the two sides played different matches (digest {browser['digest']} / {digest}): "
          "the figures compare unequal work")
PY
