#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers in build-sanitize, runs
# the whole suite (the fuzz corpora's replay among it) and a set of seeded whole runs, and prints
# how many sanitizer reports they gave. Only leaks inside the system libraries that SDL loads and
# unloads again (the graphics drivers and D-Bus) are suppressed (scripts/lsan.supp); everything
# else counts. The graphics libraries are preloaded so that they stay mapped until the leak
# check, which can then name them.
# Usage: scripts/sanitize.sh [RUNS]   (default 6 seeded runs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-6}
./scripts/setup.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
ninja -C build-sanitize -j "${SANITIZE_JOBS:-4}"

logs=$(mktemp -d)
LEAFROAD_DATA_DIR="$logs/data"
mkdir -p "$LEAFROAD_DATA_DIR"
trap 'rm -rf "$logs"' EXIT
export LEAFROAD_DATA_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Each process writes its reports to a file of its own, so none is lost among test output.
export ASAN_OPTIONS="detect_leaks=1:log_path=$logs/report"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$logs/report"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
gl=""
for lib in libGL.so.1 libEGL.so.1 libEGL_mesa.so.0 dri/swrast_dri.so; do
  [ -e "/usr/lib/x86_64-linux-gnu/$lib" ] && gl="$gl /usr/lib/x86_64-linux-gnu/$lib"
done
# The preloaded libraries come before the sanitizer runtime; that order is safe for them.
export LD_PRELOAD="${gl# }" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"

set +e
ctest --test-dir build-sanitize -j "${SANITIZE_JOBS:-4}" --output-on-failure \
  -E install.runs_from_prefix >"$logs/ctest.txt" 2>&1
suite=$?
# The install test watches the game under strace, where the leak checker cannot run; the address
# and undefined-behaviour checks still do.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --test-dir build-sanitize --output-on-failure \
  -R install.runs_from_prefix >>"$logs/ctest.txt" 2>&1 || suite=$((suite + 1))
set -e
grep -E "tests passed|FAILED|\(Failed\)" "$logs/ctest.txt" || true

# Whole runs: the run scene played by the built-in player, and a start from the title, each on
# its own seed and data folder, with the run save written and continued.
failed_runs=0
for seed in $(seq 1 "$runs"); do
  for scene in playscence homepage; do
    dir="$logs/run-$seed-$scene"
    mkdir -p "$dir"
    if ! ./build-sanitize/leafroad --headless --frames 30000 --seed "$seed" --scene "$scene" \
        --data-dir "$dir" >/dev/null 2>"$dir/stderr"; then
      echo "run seed $seed in $scene failed:"
      tail -3 "$dir/stderr"
      failed_runs=$((failed_runs + 1))
    fi
  done
done

reports=0
for f in "$logs"/report*; do
  [ -e "$f" ] || continue
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$f"; then
    reports=$((reports + 1))
    echo "--- $f"
    grep -m5 -E 'ERROR|runtime error|SUMMARY|#[0-3] ' "$f"
  fi
done
echo "sanitizers: suite status $suite, $((runs * 2)) seeded runs ($failed_runs failed), $reports reports"
[ "$suite" -eq 0 ] && [ "$failed_runs" -eq 0 ] && [ "$reports" -eq 0 ]
