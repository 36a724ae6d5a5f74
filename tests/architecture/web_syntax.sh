#!/usr/bin/env bash
# Checks that every source of the game compiles against the web build's standard library
# (emscripten's libc++ 13), so that code the desktop takes but the browser does not fails here,
# in the desktop's suite, rather than at the next web build. Needs Debian's emscripten and the
# libraries ./scripts/web.sh builds; exits 77 (skipped) without them.
#   web_syntax.sh SOURCE_DIR JOBS
set -uo pipefail
src="$1"
jobs="${2:-2}"
cache="${LEAFROAD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/leafroad-web}"
sysroot=/usr/share/emscripten/cache/sysroot
clang=/usr/bin/clang++-14
if [ ! -x "$clang" ] || [ ! -d "$sysroot/include" ] || [ ! -f "$cache/prefix/include/SDL2/SDL.h" ]; then
  echo "skipped: no emscripten or no web libraries (./scripts/web.sh builds them)"
  exit 77
fi
export clang sysroot cache src
check() {
  "$clang" -target wasm32-unknown-emscripten -fsyntax-only -std=c++20 -fwasm-exceptions \
    -D__EMSCRIPTEN__ -DEMSCRIPTEN -D_LIBCPP_ABI_VERSION=2 --sysroot="$sysroot" \
    -Xclang -iwithsysroot/include/compat -I"$src" -isystem "$cache/prefix/include" \
    -isystem "$cache/prefix/include/SDL2" -Wno-everything "$1" 2>&1 | grep -m3 "error:" || true
}
export -f check
failures="$(cd "$src" && find engine game content frontend app -name '*.cpp' | sort |
  xargs -P "$jobs" -I{} bash -c 'out="$(check "{}")"; [ -z "$out" ] || printf "%s\n" "$out"')"
if [ -n "$failures" ]; then
  echo "$failures"
  echo "these do not compile for the web build; engine/util/bit_cast.h, engine/util/coroutine.h"
  echo "and engine/util/number_text.h stand in for what its standard library lacks"
  exit 1
fi
echo "every source compiles for the web build"
