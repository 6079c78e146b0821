#!/usr/bin/env bash
# Compares the two bot skills over headless Elimination matches: for each skill and seed, a
# 120 s run with the player steering itself; prints how the bots died, how long they lived and
# what ended the player.
#
#   scripts/bot-skill.sh [build-dir] [seconds] [seeds...]
#   scripts/bot-skill.sh build-test 120 1 2 3 4 5
set -euo pipefail
build=${1:-build}
seconds=${2:-120}
shift $(( $# > 2 ? 2 : $# ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5)
bin="$build/coilrush"
[ -x "$bin" ] || { echo "bot-skill: no $bin; build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

parallel=${COILRUSH_JOBS:-3}  # runs at once: the machine may be shared
for skill in 0 1; do
    for seed in "${seeds[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
        echo "{\"GameModeID\": 4, \"TutorialIsShown\": 1, \"BotSkill\": $skill}" > "$work/p-$skill-$seed.json"
        "$bin" --headless --scene Game --seconds "$seconds" --seed "$seed" --autopilot \
            --prefs "$work/p-$skill-$seed.json" --state-json "$work/s-$skill-$seed.json" \
            > /dev/null 2>&1 &
    done
done
wait

python3 - "$work" "$seconds" "${seeds[@]}" <<'PY'
import json, sys
work, seconds, seeds = sys.argv[1], sys.argv[2], sys.argv[3:]
causes = ["border", "botBody", "playerBody", "botHead", "playerHead"]
print(f"{len(seeds)} Elimination runs of {seconds} s per skill, seeds {' '.join(seeds)}, autopilot player")
print(f"{'skill':8} {'died':>5} " + " ".join(f"{c:>10}" for c in causes) +
      f" {'lifetime':>9} {'player killed':>14} {'by a bot':>9}")
for skill, name in ((0, "Classic"), (1, "Smart")):
    died = {c: 0 for c in causes}
    life = 0.0
    killed = byBot = 0
    for seed in seeds:
        s = json.load(open(f"{work}/s-{skill}-{seed}.json"))
        b = s["bots"]
        n = sum(b["deaths"].values())
        for c in causes:
            died[c] += b["deaths"][c]
        life += b["meanLifetime"] * n
        pd = b.get("playerDeath")
        if pd:
            killed += 1
            byBot += pd["cause"] in ("botBody", "botHead")
    total = sum(died.values())
    mean = life / total if total else 0.0
    runs = len(seeds)
    print(f"{name:8} {total / runs:5.1f} " + " ".join(f"{died[c] / runs:10.1f}" for c in causes) +
          f" {mean:8.1f}s {killed:>9}/{runs:<4} {byBot:>6}/{runs}")
print("(deaths per run by what the bot's head touched; lifetime: mean of the bots that died)")
PY
