#!/usr/bin/env bash
# A whole headless run against real time, before and after: BEFORE=REV (any revision git knows)
# builds REV's headless-run benchmark in build/before-src (JOBS=N limits that build), and the two
# benchmarks then take turns, TURNS times each (default 3), in one run on this machine; each
# side's fastest turn counts. Needs the working tree's build (ninja -C build bench_headless_run).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${BEFORE:-}" ]]; then
    echo "bench_before_after: say which revision to set beside this one: BEFORE=REV $0" >&2
    exit 2
fi
after=build/bench_headless_run
if [[ ! -x "$after" ]]; then
    echo "bench_before_after: no $after; build first (ninja -C build bench_headless_run)" >&2
    exit 1
fi
. scripts/build_revision.sh
build_revision "$BEFORE" bench_headless_run >/dev/null
before="$before_src/build/bench_headless_run"
turns="${TURNS:-3}"
# One whole run of the benchmark: "SECONDS GAME_SECONDS" from its summary line.
whole_run() {
    "$1" --benchmark_filter=WholeRun --benchmark_repetitions=1 2>/dev/null |
        sed -n 's/^.*whole run: \([0-9.]*\) s of game time in \([0-9.]*\) s.*$/\2 \1/p'
}
best_before="" best_after="" game=""
for ((turn = 0; turn < turns; ++turn)); do
    read -r b game < <(whole_run "$before")
    read -r a game < <(whole_run "$after")
    if [[ -z "$best_before" ]] || awk "BEGIN{exit !($b < $best_before)}"; then best_before=$b; fi
    if [[ -z "$best_after" ]] || awk "BEGIN{exit !($a < $best_after)}"; then best_after=$a; fi
done
awk -v b="$best_before" -v a="$best_after" -v g="$game" -v rev="$BEFORE" -v n="$turns" 'BEGIN {
    printf "whole headless run, %.0f s of game time, fastest of %d turns each, one core:\n", g, n
    printf "  before (%s): %.3f s = %.0f x real time\n", rev, b, g / b
    printf "  after (this tree): %.3f s = %.0f x real time\n", a, g / a
    printf "  %.2f x faster\n", b / a
}'
