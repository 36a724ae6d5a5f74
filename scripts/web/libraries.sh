#!/usr/bin/env bash
# Builds the libraries the game links, for WebAssembly, from Debian's source packages of the
# versions the desktop build uses, into "$1" (the web cache). Each library is built once: its
# stamp file says it is done, so later builds only link.
set -euo pipefail
cache="$1"
jobs="${2:-2}"
prefix="$cache/prefix"
src="$cache/src"
mkdir -p "$prefix/include" "$prefix/lib" "$src"

# apt-get source wants the deb-src entries; they mirror the deb ones of Debian's own archive.
ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "adding deb-src entries beside the deb ones"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo_cmd tee /etc/apt/sources.list.d/leafroad-deb-src.sources >/dev/null
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list |
      $sudo_cmd tee /etc/apt/sources.list.d/leafroad-deb-src.list >/dev/null
  fi
  $sudo_cmd apt-get update -q
}

# Unpacks Debian's source of package $1 into $src/$1 (without its patches' build machinery).
fetch() {
  local pkg="$1"
  [ -d "$src/$pkg" ] && return
  local tmp
  tmp="$(mktemp -d "$src/.fetch.XXXXXX")"
  (cd "$tmp" && apt-get source -q --download-only "$pkg" >/dev/null &&
     dpkg-source -x --skip-patches ./*.dsc unpacked >/dev/null)
  mv "$tmp/unpacked" "$src/$pkg"
  rm -rf "$tmp"
}

cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  [ -f "$cache/$name.done" ] && return
  echo "building $name for the web"
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -40 "$cache/build-$name.log"; exit 1; }
  ninja -C "$cache/build/$name" -j "$jobs" install >>"$cache/build-$name.log" 2>&1 ||
    { tail -40 "$cache/build-$name.log"; exit 1; }
  touch "$cache/$name.done"
}

ensure_deb_src
for p in libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 benchmark; do
  fetch "$p"
done

cmake_lib sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
# The game's font is plain outlines: FreeType needs none of its optional libraries.
cmake_lib freetype-outlines "$src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_ttf-outlines "$src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2_image "$src/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
cmake_lib sdl2_mixer "$src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_DEPS_SHARED=OFF

# Google Benchmark, for the benchmarks built for WebAssembly (scripts/web-bench.sh).
cmake_lib benchmark "$src/benchmark" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LIBPFM=OFF -DBENCHMARK_ENABLE_INSTALL=ON

# SQLite's amalgamation is made by its own build (with tclsh), then compiled alone; the game
# runs in one thread, so SQLite needs no locks of its own.
if [ ! -f "$cache/sqlite.done" ]; then
  echo "building sqlite for the web"
  b="$cache/build/sqlite"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$src/sqlite3/configure" >"$cache/build-sqlite.log" 2>&1 &&
     make sqlite3.c >>"$cache/build-sqlite.log" 2>&1) || { tail -40 "$cache/build-sqlite.log"; exit 1; }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
  touch "$cache/sqlite.done"
fi

# The header-only libraries come from the desktop's own packages.
for h in rapidjson fast_float fmt CLI; do
  [ -e "$prefix/include/$h" ] || cp -r "/usr/include/$h" "$prefix/include/$h"
done
