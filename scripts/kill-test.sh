#!/usr/bin/env bash
# The kill campaigns.
#
#   kill-test.sh [N [SEED]]        N rounds (default 1000) of a store writer killed with SIGKILL
#                                  at a random moment, each checked for a corrupt store and for
#                                  lost commits; prints "... N rounds, 0 corrupt, 0 lost ...".
#   kill-test.sh --actions N [SEED]
#                                  the real game killed N times inside each action that changes
#                                  several stored values (settlement, the adverts, a talent, a
#                                  pet purchase, a refine, an advance, the shard exchange, each
#                                  redemption rule, the wheel), at a write of the action's commit
#                                  chosen at random (the settlement: at each of its writes in
#                                  turn, at least N rounds), then started again; prints one line
#                                  per action: "ACTION: N rounds, 0 paid twice, 0 lost; history:
#                                  0 recorded twice, 0 not recorded, 0 apart from the action"
#                                  (each run played is in the history once, with its commit).
#
# Either fails unless every count is 0. SEED seeds the kill times.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "${1:-}" = "--actions" ]; then
    rounds="${2:-20}"
    ninja -C build leafroad action_kill_main >/dev/null
    ./build/action_kill_main build/leafroad fuzz/seeds/run_save/level_6_after_a_shop.json \
        "$rounds" "${3:-1234}"
    exit
fi
rounds="${1:-1000}"
ninja -C build kill_campaign_main store_writer_main >/dev/null
./build/kill_campaign_main "$rounds" "${2:-1234}"
