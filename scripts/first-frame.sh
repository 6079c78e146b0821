#!/usr/bin/env bash
# Start-up: launches the game RUNS times in a window and prints, for each launch, the time from
# the launch to its first frame on screen, then the median. The game quits on that frame
# (--first-frame) and plays on a profile of its own in a temporary folder, so the player's
# profile is never touched. Without a display it runs itself under a virtual one (xvfb-run).
#   scripts/first-frame.sh [-b BUILD_DIR] [-n RUNS] [-c CORE]
# -c pins every launch to one core (taskset), as the figures in the README are measured.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build runs=15 core=""
while getopts "b:n:c:" opt; do
  case "$opt" in
    b) build="$OPTARG" ;;
    n) runs="$OPTARG" ;;
    c) core="$OPTARG" ;;
    *) echo "usage: scripts/first-frame.sh [-b BUILD_DIR] [-n RUNS] [-c CORE]" >&2; exit 2 ;;
  esac
done
bin="$build/coilrush"
[ -x "$bin" ] || { echo "first-frame: no program at $bin (build it first)" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "first-frame: -n needs a whole number of runs, got \"$runs\"" >&2; exit 2; }
[ -z "$core" ] || [[ "$core" =~ ^[0-9]+$ ]] || { echo "first-frame: -c needs a core number, got \"$core\"" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "first-frame: no display and no xvfb-run" >&2; exit 2; }
  exec xvfb-run -a "$0" "$@"
fi
pin=()
[ -z "$core" ] || pin=(taskset -c "$core")
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
figures=()
for ((i = 1; i <= runs; i++)); do
  rm -f "$tmp/prefs.json"
  launched=$(date +%s%N)
  line=$("${pin[@]}" "$bin" --first-frame --prefs "$tmp/prefs.json" 2>"$tmp/err" | grep '^first-frame:' || true)
  shown=$(sed -n 's/.*wall clock \([0-9]*\) ns.*/\1/p' <<<"$line")
  [ -n "$shown" ] || { echo "first-frame: launch $i showed no frame:" >&2; cat "$tmp/err" >&2; exit 1; }
  ms=$(awk -v a="$launched" -v b="$shown" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
  echo "launch $i: $ms ms to the first frame (${line#first-frame: })"
  figures+=("$ms")
done
printf '%s\n' "${figures[@]}" | sort -g | awk '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "median of %d launches: %.1f ms to the first frame (fastest %.1f, slowest %.1f)\n", NR, m, v[1], v[NR] }'
