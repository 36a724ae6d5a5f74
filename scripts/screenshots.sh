#!/usr/bin/env bash
# Writes screenshots of the run, each played by its input script in assets/demo/ with seed 1, so
# the same pictures come back. Needs no display.
#
#   scripts/screenshots.sh [OUT]         the run's six pages and the four views below, from the
#                                        binary in $LEAFROAD_BIN, else build/leafroad, into OUT
#                                        (default build/screenshots)
#   BEFORE=REV scripts/screenshots.sh    also builds revision REV (any name git knows) in
#                                        build/before-src and writes the four views from both,
#                                        into OUT/before and OUT/after, to set side by side
#
# The four views: a crowded fight (several kinds of enemy at once), the chest page with the
# results of a batch, the shop with bought skills in the tool slots, and the settlement. JOBS=N
# limits the build of REV to N parallel jobs.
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

# shot BINARY SCRIPT FRAMES FILE: one picture. The script is named from this tree, so an older
# binary plays today's scripts against its own data.
shot() {
    "$1" --scene playscence --seed 1 --script "$PWD/assets/demo/$2.txt" --screenshot "$4" \
        --frames "$3"
    echo "$4"
}

# page and ticks: each page stays on screen once its script has opened it, so the counts only
# need to reach past it (the first shop is met after about 52 s, the boss's chest after 135 s).
pages=(talent:60 shop:3300 chests:3500 warehouse:3900 boss:8400 settlement:1500)
for entry in "${pages[@]}"; do
    shot "$bin" "${entry%%:*}" "${entry##*:}" "$out/${entry%%:*}.png"
done

# name, script and ticks of the four views: the fight of level 8 with a mage, an archer and a
# warrior close together; the results of the first batch; the shop after the boss, where its
# coins bought skills; the settlement of a run ended from the menu.
views=(fight:boss:5200 chest_results:chests:3500 shop_skills:shop_skills:10500
    settlement:settlement:1500)
for entry in "${views[@]}"; do
    IFS=: read -r name script frames <<<"$entry"
    shot "$bin" "$script" "$frames" "$out/$name.png"
done

[[ -n "${BEFORE:-}" ]] || exit 0
src=build/before-src
rm -rf "$src"
mkdir -p "$src" "$out/before" "$out/after"
git archive "$BEFORE" | tar -x -C "$src"
cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$src/build" ${JOBS:+-j "$JOBS"} leafroad
for entry in "${views[@]}"; do
    IFS=: read -r name script frames <<<"$entry"
    shot "$src/build/leafroad" "$script" "$frames" "$out/before/$name.png"
    cp "$out/$name.png" "$out/after/$name.png"
done
