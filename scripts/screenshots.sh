#!/usr/bin/env bash
# Writes a screenshot of each of the run's six pages, of the title's sign-in, of the hub's pages
# (its page of runs too, and a run played again), a contact sheet of every sprite and five views
# of the run into a folder (default build/screenshots), each played by its input script in
# assets/demo/ with seed 1, so the same pictures come back (but for the dates on the runs' cards).
# Uses the binary in $LEAFROAD_BIN, else build/leafroad; needs no display.
#
# The five views: a crowded fight (several kinds of enemy at once), the boss of level 9 at the
# hero, the chest page with the results of a batch, the shop with bought skills in the tool
# slots, and the settlement. With BEFORE=REV (any revision git knows) the script also builds REV
# in build/before-src (JOBS=N limits that build to N parallel jobs) and writes the five views and
# the hub's pages from both into FOLDER/before and FOLDER/after, to set side by side.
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
# The title at a first launch: the sign-in dialog, the title after a cancelled sign-in, and
# after a sign-in once play is allowed. Each run starts with an empty store, so a first launch.
"$bin" --scene homepage --seed 1 --screenshot "$out/title_sign_in.png" --frames 30
echo "$out/title_sign_in.png"
for page in title_signed_out title_signed_in; do
    "$bin" --scene homepage --seed 1 --script "assets/demo/$page.txt" \
        --screenshot "$out/$page.png" --frames 60
    echo "$out/$page.png"
done
# Every sprite on one sheet, each over its name and size, for a designer to review the art.
"$bin" --contact-sheet "$out/contact_sheet.png"
echo "$out/contact_sheet.png"
# The hub's pages start from a store with leaves, stones and shards to spend, a few talent
# levels and one skin owned, written into a data folder of their own (prefs.sqlite, as the game
# keeps it).
hub_data="$(mktemp -d)"
history_data="$(mktemp -d)"
trap 'rm -rf "$hub_data" "$history_data"' EXIT
sqlite3 "$hub_data/prefs.sqlite" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('gold_leaf', 0, 2680), ('tianfu2Lv', 0, 7), ('tianfu3Lv', 0, 120),
    ('tianfu7Lv', 0, 50), ('tianfu9Lv', 0, 2), ('pet_strone', 0, 6), ('petinit_strone', 0, 4),
    ('heroskinshards', 0, 10), ('skin2', 0, 1);
SQL
# page and ticks: the wheel is taken two seconds into its spin.
hub_pages=(hub_talents:150 hub_wheel:210 hub_pets:150 hub_petpy:180 hub_skins:150)
# hub_shots BINARY FOLDER: the hub's pages, each spending from its own copy of the store, so one
# page's purchases do not show on the next.
hub_shots() {
    for entry in "${hub_pages[@]}"; do
        page="${entry%%:*}"
        rm -rf "$hub_data/$page"
        mkdir -p "$hub_data/$page"
        cp "$hub_data/prefs.sqlite" "$hub_data/$page/"
        "$1" --scene Firstpage --seed 1 --script "$PWD/assets/demo/$page.txt" \
            --data-dir "$hub_data/$page" --screenshot "$2/$page.png" --frames "${entry##*:}"
        echo "$2/$page.png"
    done
}
hub_shots "$bin" "$out"

# The hub's page of runs, its detail of the newest run, and the best run played again with its
# bar, from a data folder whose runs the game recorded as they were played: three by the built-in
# player, left at different levels, and one ended from the menu by the settlement's script. The
# cards show the days and times the runs were played.
for seed in 1 2 3; do
    "$bin" --seed "$seed" --headless --frames $((9000 * seed)) --data-dir "$history_data" >/dev/null
done
"$bin" --scene playscence --seed 4 --script assets/demo/settlement.txt --headless --frames 1500 \
    --data-dir "$history_data" >/dev/null
for page in history history_detail; do
    "$bin" --scene homepage --seed 1 --script "assets/demo/$page.txt" --data-dir "$history_data" \
        --screenshot "$out/$page.png" --frames 200
    echo "$out/$page.png"
done
best="$("$bin" history --data-dir "$history_data" | awk '/\(best\)$/ {print $1}')"
"$bin" --replay "$best" --data-dir "$history_data" --screenshot "$out/replay.png" --frames 4000
echo "$out/replay.png"

# shot BINARY SCRIPT FRAMES FILE: one view. The script is named from this tree, so an older
# binary plays today's scripts against its own data.
shot() {
    "$1" --scene playscence --seed 1 --script "$PWD/assets/demo/$2.txt" --screenshot "$4" \
        --frames "$3"
    echo "$4"
}
# name, script and ticks of the five views: the fight of level 8 with a mage, an archer and a
# warrior close together; the boss of level 9 at the hero; the results of the first batch; the
# shop after the boss, where its coins bought skills; the settlement of a run ended from the
# menu.
views=(fight:boss:5200 boss_fight:boss:7300 chest_results:chests:3500
    shop_skills:shop_skills:10500 settlement:settlement:1500)
for entry in "${views[@]}"; do
    IFS=: read -r name script frames <<<"$entry"
    shot "$bin" "$script" "$frames" "$out/$name.png"
done

[[ -n "${BEFORE:-}" ]] || exit 0
. scripts/build_revision.sh
build_revision "$BEFORE" leafroad
src="$before_src"
mkdir -p "$out/before" "$out/after"
for entry in "${views[@]}"; do
    IFS=: read -r name script frames <<<"$entry"
    shot "$src/build/leafroad" "$script" "$frames" "$out/before/$name.png"
    cp "$out/$name.png" "$out/after/$name.png"
done
hub_shots "$src/build/leafroad" "$out/before"
for entry in "${hub_pages[@]}"; do cp "$out/${entry%%:*}.png" "$out/after/"; done
