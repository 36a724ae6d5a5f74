#!/usr/bin/env bash
# The game for browsers and phones. `./scripts/web.sh` installs what is missing (Debian's
# emscripten), builds the libraries for WebAssembly from Debian's sources once into a cache
# outside the clone (LEAFROAD_WEB_CACHE, default ~/.cache/leafroad-web), then builds the game
# into build-web/site/. `./scripts/web.sh serve` serves that folder on 127.0.0.1 (PORT, default
# 8080; HOST=0.0.0.0 lets a phone on the same network open it), gzip-compressed to browsers that
# accept it, and prints the address.
# JOBS=N limits the build to N jobs at once.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

if [ "${1:-}" = "serve" ]; then
  site="$root/build-web/site"
  [ -f "$site/index.html" ] || { echo "no site yet: run ./scripts/web.sh first" >&2; exit 1; }
  host="${HOST:-127.0.0.1}"
  port="${PORT:-8080}"
  exec /usr/bin/python3 scripts/web/serve.py --bind "$host" --directory "$site" "$port"
fi

. scripts/build_jobs.sh
./scripts/setup.sh emscripten tcl python3-fonttools

web_cache="${LEAFROAD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/leafroad-web}"
mkdir -p "$web_cache"
. scripts/web/emscripten_env.sh
scripts/web/libraries.sh "$web_cache" "$jobs"

out="$root/build-web"
# The icons are the desktop's, drawn from the hero's pixel art by the desktop build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$jobs" icons >/dev/null
/usr/bin/python3 tools/web_font/web_font.py --source "$root" \
  --cjk /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --out "$out/fonts"

emcmake cmake -S . -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLEAFROAD_WEB_PREFIX="$web_cache/prefix" -DLEAFROAD_WEB_FONTS="$out/fonts" >/dev/null
ninja -C "$out/wasm" -j "$jobs"

scripts/web/site.sh "$out/wasm" "$root/build/icons" "$out/site"
echo "the game is in $out/site; ./scripts/web.sh serve serves it"
