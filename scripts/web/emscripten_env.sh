# Sourced by the web scripts once Debian's emscripten is installed: points it at a
# configuration and cache of the build's own under $web_cache, since the package's cache is
# frozen (it refuses to build the library variants the game needs, such as wasm exceptions).
em_home="$web_cache/emscripten"
if [ ! -f "$em_home/config" ]; then
  mkdir -p "$em_home/cache"
  # The package's prebuilt libraries seed the cache, so only the missing variants are built.
  tar -C /usr/share/emscripten/cache --exclude=./cache.lock --exclude=./sysroot/lib/wasm32-emscripten/lto \
    --exclude=./sysroot/lib/wasm32-emscripten/pic -cf - . | tar -C "$em_home/cache" -xf -
  sed 's/^FROZEN_CACHE = True/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$em_home/config.new"
  printf '\nCACHE = %s\n' "'$em_home/cache'" >>"$em_home/config.new"
  mv "$em_home/config.new" "$em_home/config"
fi
export EM_CONFIG="$em_home/config"
export EM_CACHE="$em_home/cache"
# Debian's emscripten runs its JavaScript tools with Debian's node modules (acorn), which a
# node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
