#!/usr/bin/env bash
# The kill campaign: N rounds (default 1000) of a store writer killed with SIGKILL at a random
# moment, each checked for a corrupt store and for lost commits. Prints the counts; fails
# unless both are 0. A second argument seeds the kill times.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-1000}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build kill_campaign_main store_writer_main >/dev/null
./build/kill_campaign_main "$rounds" "${2:-1234}"
