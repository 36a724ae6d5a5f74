#!/usr/bin/env bash
# Puts the site together: the page, the program and its bundle, the icons, the manifest and the
# service worker with the list of files it keeps, versioned by their contents.
set -euo pipefail
wasm="$1" icons="$2" site="$3"
web="$(cd "$(dirname "$0")/../.." && pwd)/web"
rm -rf "$site"
mkdir -p "$site/icons"
cp "$web/index.html" "$web/page.js" "$web/manifest.webmanifest" "$site/"
cp "$wasm/leafroad.js" "$wasm/leafroad.wasm" "$wasm/leafroad.data" "$site/"
for size in 192 512; do cp "$icons/${size}x${size}/leafroad.png" "$site/icons/$size.png"; done
files=(./ index.html page.js manifest.webmanifest leafroad.js leafroad.wasm leafroad.data
       icons/192.png icons/512.png)
version="$(cd "$site" && cat "${files[@]:1}" | sha256sum | cut -c1-16)"
list="$(printf '"%s",' "${files[@]}")"
{
  echo "self.leafroadVersion = \"$version\"; self.leafroadFiles = [${list%,}];"
  cat "$web/sw.js"
} >"$site/sw.js"
