#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (and the address and undefined-behaviour
# sanitizers) in build-fuzz, runs each for a bounded time on a scratch corpus seeded from its seed
# files and its regression inputs, and prints the executions and findings of every target.
# A finding is kept under build-fuzz/fuzz-work/TARGET/findings; copy it into fuzz/regress/TARGET
# once the fault is mended, so that CTest replays it from then on.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
all=(run_save tuning animations sprites pixel_art data_tables balance platform_config redemption
     input_script wav store_file)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a \
    >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "installing clang (libFuzzer)"
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q -o DPkg::Lock::Timeout=600 clang
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DLEAFROAD_FUZZ=ON >/dev/null
ninja -C build-fuzz -j "${FUZZ_JOBS:-4}" "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
results=()
found=0
for t in "${targets[@]}"; do
  work=build-fuzz/fuzz-work/$t
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  while IFS= read -r seed; do
    [ -n "$seed" ] && cp "$seed" "$work/corpus/"
  done <"build-fuzz/fuzz/$t.seeds"
  [ -d "fuzz/regress/$t" ] && cp fuzz/regress/"$t"/* "$work/corpus/"
  echo "== $t: $seconds s"
  set +e
  "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/findings/" \
    "$work/corpus" >"$work/log" 2>&1
  status=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' | tail -1)
  findings=$(find "$work/findings" -type f | wc -l)
  found=$((found + findings))
  results+=("$(printf '%-16s %12s executions  %3d findings  (status %d)' "$t" "${runs:-?}" "$findings" "$status")")
  [ "$findings" -gt 0 ] && grep -m3 -E 'ERROR|runtime error|uncaught|SUMMARY' "$work/log" || true
done
echo
echo "fuzzing, $seconds s per target:"
printf '%s\n' "${results[@]}"
echo "findings in all: $found"
[ "$found" -eq 0 ]
