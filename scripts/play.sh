#!/usr/bin/env bash
# Builds the game and starts it in a window; any arguments go to the game (see --help). JOBS=N
# limits the build to N jobs at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build_jobs.sh
./scripts/setup.sh
# Warnings stay warnings here, also in a build folder the test script configured.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEAFROAD_WERROR=OFF >/dev/null
ninja -C build -j "$jobs" leafroad
exec ./build/leafroad "$@"
