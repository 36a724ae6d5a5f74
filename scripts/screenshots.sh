#!/usr/bin/env bash
# Writes a screenshot of each of the run's six pages and of the title's sign-in into a folder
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
# The title at a first launch: the sign-in dialog, the title after a cancelled sign-in, and
# after a sign-in once play is allowed. Each run starts with an empty store, so a first launch.
"$bin" --scene homepage --seed 1 --screenshot "$out/title_sign_in.png" --frames 30
echo "$out/title_sign_in.png"
for page in title_signed_out title_signed_in; do
    "$bin" --scene homepage --seed 1 --script "assets/demo/$page.txt" \
        --screenshot "$out/$page.png" --frames 60
    echo "$out/$page.png"
done
