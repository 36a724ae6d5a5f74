#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: the data check, then the whole
# suite through CTest.
# Needs no display: SDL draws offscreen and plays sound to nothing. JOBS=N limits the build and
# the test run to N jobs at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build_jobs.sh
./scripts/setup.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEAFROAD_WERROR=ON >/dev/null
ninja -C build -j "$jobs"
# Tests keep their saves and logs in a scratch folder, never in the player's own.
LEAFROAD_DATA_DIR="$(mktemp -d)"
export LEAFROAD_DATA_DIR
trap 'rm -rf "$LEAFROAD_DATA_DIR"' EXIT
./build/leafroad --check-data
ctest --test-dir build --output-on-failure -j "$jobs"
