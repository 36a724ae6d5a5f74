#!/usr/bin/env bash
# Makes the balance reports of docs/balance/ again: the shipped balance over 200 seeds a
# difficulty, and the proposal (docs/balance/proposal.json) against it over the same 200 seeds,
# over 20 ten-run campaigns a difficulty, and over 20 campaigns on each of two other seed sets.
# Every report is the same on any machine; the script prints how long each one took.
# Uses the binary in $LEAFROAD_BIN, else build/leafroad; JOBS=N gives the simulator N worker
# threads (default: all cores, which the reports' summaries then name in their command line).
set -uo pipefail
cd "$(dirname "$0")/.."
bin="${LEAFROAD_BIN:-build/leafroad}"
if [[ ! -x "$bin" ]]; then
    echo "balance-reports: no $bin; build first (ninja -C build) or set LEAFROAD_BIN" >&2
    exit 1
fi
jobs=()
[[ -n "${JOBS:-}" ]] && jobs=(--jobs "$JOBS")
shipped=assets/DataAssets/balance.json
proposal=docs/balance/proposal.json
failed=0

# report NAME ARGS...: one simulation, timed; a stuck or failed run is reported, and the other
# reports are still made.
report() {
    local name="$1" start=$SECONDS
    shift
    "$bin" simulate "${jobs[@]}" "$@" >/dev/null || {
        echo "balance-reports: $name: a run got stuck or failed (see its summary.md)" >&2
        failed=1
    }
    echo "$name: $((SECONDS - start)) s"
}

# The shipped report keeps only the presses of the best and the worst run that its summary names.
rm -rf docs/balance/logs
report "shipped balance, 200 seeds at difficulties 1-3" \
    --runs 200 --difficulty 1,2,3 --out docs/balance
keep=$(grep -o 'logs/[^`]*\.txt' docs/balance/summary.md | sort -u)
for log in docs/balance/logs/*.txt; do
    grep -qxF "logs/${log##*/}" <<<"$keep" || rm -f "$log"
done

report "proposal against shipped, 200 seeds at difficulties 1-3" \
    --runs 200 --difficulty 1,2,3 --out docs/balance/compare compare "$shipped" "$proposal"
report "proposal against shipped, 20 ten-run campaigns at difficulties 1-3" \
    --runs 20 --difficulty 1,2,3 --campaign 10 --out docs/balance/compare-campaigns \
    compare "$shipped" "$proposal"
for seed in 7 11; do
    report "proposal against shipped, 20 ten-run campaigns at difficulties 1 and 3, seed $seed" \
        --runs 20 --seed "$seed" --difficulty 1,3 --campaign 10 \
        --out "docs/balance/campaigns-seed-$seed" compare "$shipped" "$proposal"
done
exit "$failed"
