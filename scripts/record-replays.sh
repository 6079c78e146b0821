#!/usr/bin/env bash
# Records the replays the test suite keeps in tests/data/replays again, with the binary of
# BUILD (default build-test). Run it only when a change to the game's rules is meant: the suite
# checks that each kept replay still ends in the state it recorded.
#   scripts/record-replays.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build-test}/coilrush"
out=tests/data/replays
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
# a Timed match, paused once and with two boosters used
"$bin" --headless --scene Game --autopilot --seed 21 --seconds 14 --prefs "$tmp/a.json" \
  --click PauseButton@5 --click ResumeButton@5.5 --click BoosterButton2@7 \
  --click BoosterButton0@9 --record "$out/timed-pause-boosters.replay"
# an Endless match on the touch controls
echo '{"GameModeID": 1}' >"$tmp/b.json"
"$bin" --headless --touch --scene Game --autopilot --seed 22 --seconds 12 --prefs "$tmp/b.json" \
  --record "$out/endless-touch.replay"
# the daily arena of 2027-01-05 (Elimination with double food), started from the menu's card
"$bin" --headless --scene Menu --seed 23 --clock-utc 2027-01-05 --autopilot --seconds 14 \
  --prefs "$tmp/c.json" --click DailyButton@1 --click DailyPlayButton@1.5 \
  --record "$out/daily-2027-01-05.replay"
echo "replays: recorded $(ls "$out" | wc -l) files in $out"
