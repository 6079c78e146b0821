#!/usr/bin/env bash
# Soak run: HOURS of game time of Endless and Elimination, the player steering itself, matches
# restarted as they end, split over parallel runs (half Endless, half Elimination) at nice 19.
#   scripts/soak.sh [-b BUILD_DIR] [-j RUNS] [-m both|endless|elimination] [-o OUT_DIR]
#                   [-s SEED] HOURS
# Each run prints its memory once a game minute to OUT_DIR/<mode>-<n>.log; an interrupted run
# (SIGTERM, Ctrl+C) ends cleanly with what it reached. Run n plays seed SEED+n (default 1000),
# so a second soak with another -s covers other matches. The default build is the sanitizer
# tree (build-asan), so a leak or a memory error ends its run with a report; any run that exits
# non-zero or logs a sanitizer report fails the soak.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan runs=4 modes=both out="" seed=1000
while getopts "b:j:m:o:s:" opt; do
  case "$opt" in
    b) build="$OPTARG" ;;
    j) runs="$OPTARG" ;;
    m) modes="$OPTARG" ;;
    o) out="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    *) echo "usage: scripts/soak.sh [-b BUILD_DIR] [-j RUNS] [-m both|endless|elimination] [-o OUT_DIR] [-s SEED] HOURS" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
hours="${1:?usage: scripts/soak.sh [-b BUILD_DIR] [-j RUNS] [-m both|endless|elimination] [-o OUT_DIR] [-s SEED] HOURS}"
bin="$build/coilrush"
[ -x "$bin" ] || { echo "soak: no program at $bin (build it first)" >&2; exit 2; }
case "$modes" in
  both) [ "$runs" -ge 2 ] || { echo "soak: -m both needs at least 2 runs" >&2; exit 2; } ;;
  endless | elimination) [ "$runs" -ge 1 ] || { echo "soak: needs at least 1 run" >&2; exit 2; } ;;
  *) echo "soak: -m takes both, endless or elimination" >&2; exit 2 ;;
esac
out="${out:-$(mktemp -d /tmp/coilrush-soak-XXXXXX)}"
mkdir -p "$out"
seconds=$(awk -v h="$hours" -v n="$runs" 'BEGIN { printf "%d", h * 3600 / n + 0.5 }')
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
echo "soak: $runs runs of $seconds s of game time each ($hours h in all), logs in $out"

pids=() names=()
for ((i = 0; i < runs; i++)); do
  case "$modes" in
    both) if ((i % 2 == 0)); then kind=endless; else kind=elimination; fi; n=$((i / 2)) ;;
    *) kind="$modes" n=$i ;;
  esac
  if [ "$kind" = endless ]; then mode=1; else mode=4; fi
  name="$kind-$n"
  echo "{\"GameModeID\": $mode}" >"$out/$name.prefs.json"
  nice -n 19 "$bin" --headless --scene Game --autopilot --soak --seconds "$seconds" \
    --seed $((seed + i)) --prefs "$out/$name.prefs.json" >"$out/$name.log" 2>"$out/$name.err" &
  pids+=($!) names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if ! wait "${pids[$i]}"; then
    echo "soak: $name FAILED (exit code $?), see $out/$name.err" >&2
    failed=1
  elif grep -q "Sanitizer\|runtime error:" "$out/$name.err"; then
    echo "soak: $name logged a sanitizer report, see $out/$name.err" >&2
    failed=1
  fi
  tail -n 1 "$out/$name.log" | sed "s/^soak:/soak: $name:/"
done
exit "$failed"
