#!/usr/bin/env bash
# The Elimination benchmark (80 bots, 120 s of game time) natively and in headless Chromium in
# one run, each on one pinned core: mean and p99 frame cost, and the browser's over the native.
# Each side plays the match twice and times the second; the first, the match a player meets
# right after the page loads, is shown too. Equal digests say both sides played the same match.
# COILRUSH_JOBS caps the parallel compile jobs (default: every core); BENCH_CORE picks the core;
# BENCH_ROUNDS sets how many times each side runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${COILRUSH_JOBS:-$(nproc)}"
core="${BENCH_CORE:-2}"
scripts/web/build.sh >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build build-web --target coilrush_browser_bench -j"$jobs" >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCOILRUSH_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target coilrush_bench -j"$jobs" >/dev/null
[ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

# A shared machine's other work lands on the pinned core too, one side or the other: the sides
# take turns for BENCH_ROUNDS rounds (default 3) and each figure is the median of its rounds.
rounds="${BENCH_ROUNDS:-3}"
results=()
for ((i = 1; i <= rounds; i++)); do
  native=$(taskset -c "$core" build-bench/coilrush_bench --benchmark_filter=Elimination | grep '^Elimination')
  browser=$(cd tests/web && taskset -c "$core" node measure.js bench ../../build-web/bench | grep '^browser elimination: ')
  echo "native:  $native"
  echo "browser: ${browser#browser elimination: }"
  results+=("$native" "${browser#browser elimination: }")
done
python3 - "${results[@]}" <<'PY'
import json, re, statistics, sys
args = sys.argv[1:]
rounds = [(args[i], json.loads(args[i + 1])) for i in range(0, len(args), 2)]

def native_figures(line):
    cold = re.search(r'first match after start: mean ([0-9.]+) ms, p99 ([0-9.]+) ms', line)
    return {'mean_ms': float(re.search(r'mean ([0-9.]+) ms', line).group(1)),
            'p99_ms': float(re.search(r'p99 ([0-9.]+) ms', line).group(1)),
            'cold_mean_ms': float(cold.group(1)), 'cold_p99_ms': float(cold.group(2)),
            'digest': re.search(r'digest ([0-9a-f]+)', line).group(1)}

natives = [native_figures(n) for n, _ in rounds]
browsers = [b for _, b in rounds]
for i, (n, b) in enumerate(zip(natives, browsers), 1):
    print(f"bench: round {i}: mean {b['mean_ms'] / n['mean_ms']:.2f}x "
          f"({b['mean_ms']:.3f} / {n['mean_ms']:.3f} ms), p99 {b['p99_ms'] / n['p99_ms']:.2f}x "
          f"({b['p99_ms']:.3f} / {n['p99_ms']:.3f} ms)")
med = lambda side, key: statistics.median(r[key] for r in side)
mean_b, mean_n = med(browsers, 'mean_ms'), med(natives, 'mean_ms')
p99_b, p99_n = med(browsers, 'p99_ms'), med(natives, 'p99_ms')
print(f"bench: browser / native frame cost: mean {mean_b / mean_n:.2f}x "
      f"({mean_b:.3f} / {mean_n:.3f} ms), p99 {p99_b / p99_n:.2f}x "
      f"({p99_b:.3f} / {p99_n:.3f} ms), medians of {len(rounds)} rounds")
print(f"bench: the first match after start: mean {med(browsers, 'cold_mean_ms'):.3f} / "
      f"{med(natives, 'cold_mean_ms'):.3f} ms, p99 {med(browsers, 'cold_p99_ms'):.3f} / "
      f"{med(natives, 'cold_p99_ms'):.3f} ms")
digests = {r['digest'] for r in natives + browsers}
if len(digests) != 1:
    print(f"bench: the runs played different matches (digests {', '.join(sorted(digests))}): "
          "the figures compare unequal work")
PY
