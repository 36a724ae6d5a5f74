#!/usr/bin/env bash
# Builds the game and starts it in a window; any arguments go to the game (see --help). JOBS=N
# limits the build to N jobs at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build_jobs.sh
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$jobs" leafroad
exec ./build/leafroad "$@"
