#!/usr/bin/env bash
# Prints how large a replay is per minute of play: a headless autopilot match of SECONDS (default
# 60) in each mode, recorded with --record, with the binary of BUILD (default build-test).
#   scripts/replay-size.sh [SECONDS] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bin="${2:-build-test}/coilrush"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for mode in 0 1 2 3 4; do
  echo "{\"GameModeID\": $mode}" >"$tmp/p$mode.json"
  "$bin" --headless --scene Game --autopilot --seed 7 --seconds "$seconds" \
    --prefs "$tmp/p$mode.json" --record "$tmp/r$mode.replay" >/dev/null 2>&1
  bytes=$(stat -c %s "$tmp/r$mode.replay")
  frames=$(sed -n 's/^frames //p' "$tmp/r$mode.replay")
  awk -v m="$mode" -v b="$bytes" -v f="$frames" \
    'BEGIN { printf "replay: mode %d: %d frames, %d bytes, %.1f kB a minute\n", m, f, b, b / 1000 / (f / 3600) }'
done
