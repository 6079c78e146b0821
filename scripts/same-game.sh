#!/usr/bin/env bash
# Plays the same headless Elimination matches on two builds and prints, seed by seed, what
# the bots and the player did: bot deaths (by what the head touched), the bots' mean lifetime,
# the best bot score, and the player's score and end. For checking that a change to how the
# game is computed keeps the game: equal rows are the same match.
#
#   scripts/same-game.sh BEFORE-BUILD AFTER-BUILD [seconds] [seeds...]
#   scripts/same-game.sh build-old build-test 120 1 2 3 4 5 6 7 8 9 10
set -euo pipefail
before=${1:?before build dir}
after=${2:?after build dir}
seconds=${3:-120}
shift $(( $# > 3 ? 3 : $# ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5 6 7 8 9 10)
for b in "$before" "$after"; do
    [ -x "$b/coilrush" ] || { echo "same-game: no $b/coilrush; build first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

parallel=${COILRUSH_JOBS:-3}  # runs at once: the machine may be shared
for side in before after; do
    bin="$before/coilrush"
    [ "$side" = after ] && bin="$after/coilrush"
    for seed in "${seeds[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
        echo '{"GameModeID": 4, "TutorialIsShown": 1}' > "$work/p-$side-$seed.json"
        "$bin" --headless --scene Game --seconds "$seconds" --seed "$seed" --autopilot \
            --prefs "$work/p-$side-$seed.json" --state-json "$work/s-$side-$seed.json" \
            > /dev/null 2>&1 &
    done
done
wait

python3 - "$work" "$seconds" "${seeds[@]}" <<'PY'
import json, sys
work, seconds, seeds = sys.argv[1], sys.argv[2], sys.argv[3:]
causes = ["border", "botBody", "playerBody", "botHead", "playerHead"]
short = ["brd", "bBody", "pBody", "bHead", "pHead"]

def row(side, seed):
    s = json.load(open(f"{work}/s-{side}-{seed}.json"))
    b = s["bots"]
    deaths = [b["deaths"][c] for c in causes]
    best = max((e["parts"] for e in s["snakes"] if e["tag"] == "BotHead"), default=0)
    pd = b.get("playerDeath")
    end = f"{pd['cause']}@{pd['time']:.1f}s" if pd else "alive"
    return [sum(deaths)] + deaths + [round(b["meanLifetime"], 1), b["count"], best,
                                     s["match"]["playerScore"], end]

cols = ["died"] + short + ["life s", "left", "best", "score", "player"]
print(f"Elimination, {seconds} s, autopilot player; each seed before / after")
print(f"{'seed':>4} {'':6} " + " ".join(f"{c:>7}" for c in cols[:-1]) + f" {cols[-1]:>16}")
same = 0
for seed in seeds:
    a, b = row("before", seed), row("after", seed)
    same += a == b
    for side, r in (("before", a), ("after", b)):
        print(f"{seed if side == 'before' else '':>4} {side:6} " +
              " ".join(f"{v:>7}" for v in r[:-1]) + f" {r[-1]:>16}")
print(f"{same} of {len(seeds)} seeds identical")
PY
