#!/usr/bin/env bash
# The world-tick and full-wave benchmarks natively and in WebAssembly under node (V8, the engine
# of chromium), one after the other in one run, and the cost of WebAssembly as a ratio of the
# native time of each. Needs ./scripts/test.sh's desktop build and ./scripts/web.sh's web build.
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build bench_world_tick bench_full_wave >/dev/null
web_cache="${LEAFROAD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/leafroad-web}"
. scripts/web/emscripten_env.sh
ninja -C build-web/wasm bench_world_tick bench_full_wave >/dev/null
export LEAFROAD_DATA_ROOT="$PWD"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for b in bench_world_tick bench_full_wave; do
  ./build/$b --benchmark_out="$out/$b.native.json" --benchmark_out_format=json >/dev/null 2>&1
  node build-web/wasm/$b.js --benchmark_out="$out/$b.wasm.json" --benchmark_out_format=json \
    >/dev/null 2>&1
done
node - "$out" <<'JS'
const fs = require("fs");
const dir = process.argv[2];
// The fastest repetition where the benchmark repeats, else its one run.
const times = (file) => {
  const runs = JSON.parse(fs.readFileSync(file)).benchmarks;
  const out = new Map();
  for (const r of runs) {
    const name = r.run_name || r.name;
    if (r.run_type === "aggregate" && r.aggregate_name !== "min") continue;
    out.set(name, r.real_time * ({ns: 1, us: 1e3, ms: 1e6, s: 1e9}[r.time_unit] || 1));
  }
  return out;
};
for (const b of ["bench_world_tick", "bench_full_wave"]) {
  const n = times(`${dir}/${b}.native.json`), w = times(`${dir}/${b}.wasm.json`);
  for (const [name, t] of n) {
    if (!w.has(name)) continue;
    const fmt = (v) => v >= 1e6 ? `${(v / 1e6).toFixed(2)} ms` : v >= 1e3 ? `${(v / 1e3).toFixed(1)} us` : `${v.toFixed(0)} ns`;
    console.log(`${name.padEnd(36)} native ${fmt(t).padStart(10)}  wasm ${fmt(w.get(name)).padStart(10)}  wasm/native ${(w.get(name) / t).toFixed(2)}`);
  }
}
JS
