#!/usr/bin/env bash
# Builds the web site (scripts/web.sh) and plays it in Debian's chromium, headless, with touch in
# a phone's viewport (tests/web/drive.mjs); writes a picture of each page to
# build-web/screenshots/ and compares each with the desktop's --screenshot of the same page and
# seed. Needs the desktop build (./scripts/test.sh makes it). JOBS=N limits the build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh
[ -n "${CHROMIUM:-}" ] || ./scripts/setup.sh chromium
[ -x build/leafroad ] || ninja -C build leafroad
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/drive.mjs build-web/site build/leafroad build-web/wasm/leafroad-node.js \
  build-web/screenshots "$@"
