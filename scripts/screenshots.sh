#!/usr/bin/env bash
# Writes a screenshot of each of the run's six pages and of the hub's pages into a folder
# (default build/screenshots), each played by its input script in assets/demo/ with seed 1, so
# the same pictures come back.
# Uses the binary in $LEAFROAD_BIN, else build/leafroad; needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
bin="${LEAFROAD_BIN:-build/leafroad}"
if [[ ! -x "$bin" ]]; then
    echo "screenshots: no $bin; build first (ninja -C build) or set LEAFROAD_BIN" >&2
    exit 1
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$out"
# page and ticks: each page stays on screen once its script has opened it, so the counts only
# need to reach past it (the first shop is met after about 52 s, the boss's chest after 135 s).
pages=(talent:60 shop:3300 chests:3500 warehouse:3900 boss:8400 settlement:1500)
for entry in "${pages[@]}"; do
    page="${entry%%:*}"
    "$bin" --scene playscence --seed 1 --script "assets/demo/$page.txt" \
        --screenshot "$out/$page.png" --frames "${entry##*:}"
    echo "$out/$page.png"
done
# The hub's pages start from a store with leaves to spend and a few talent levels, written into
# a data folder of their own (prefs.sqlite, as the game keeps it).
hub_data="$(mktemp -d)"
trap 'rm -rf "$hub_data"' EXIT
sqlite3 "$hub_data/prefs.sqlite" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('gold_leaf', 0, 2680), ('tianfu2Lv', 0, 7), ('tianfu3Lv', 0, 120),
    ('tianfu7Lv', 0, 50), ('tianfu9Lv', 0, 2);
SQL
# page and ticks: the wheel is taken two seconds into its spin.
hub_pages=(hub_talents:150 hub_wheel:210)
for entry in "${hub_pages[@]}"; do
    page="${entry%%:*}"
    # Each page spends from its own copy, so one page's purchases do not show on the next.
    mkdir -p "$hub_data/$page"
    cp "$hub_data/prefs.sqlite" "$hub_data/$page/"
    "$bin" --scene Firstpage --seed 1 --script "assets/demo/$page.txt" \
        --data-dir "$hub_data/$page" --screenshot "$out/$page.png" --frames "${entry##*:}"
    echo "$out/$page.png"
done
