#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed game from another folder:
# the data check, --version and an offscreen screenshot must work, and the program must open no
# file of the source tree. The installed desktop entry and metainfo must validate.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "install test: $*" >&2
  exit 1
}

mkdir "$scratch/elsewhere" "$scratch/data"
cd "$scratch/elsewhere"
unset LEAFROAD_DATA_ROOT LEAFROAD_ASSETS LEAFROAD_PLATFORM_CONFIG
export LEAFROAD_DATA_DIR="$scratch/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
game="$prefix/bin/leafroad"

# Every file the program names in a system call, for each of the three runs.
traced() {
  strace -f -qq -e trace=%file -o "$scratch/trace" "$@"
  if grep -F -e "\"$source/" -e "\"$build/" -e "\"$source\"" "$scratch/trace" >"$scratch/hits"; then
    sed -n 1,5p "$scratch/hits" >&2
    fail "'$*' touched the source tree or the build folder"
  fi
}

traced "$game" --check-data >"$scratch/check.txt" || fail "--check-data failed: $(cat "$scratch/check.txt")"
grep -qx "data ok" "$scratch/check.txt" || fail "--check-data did not say data ok"

traced "$game" --version >"$scratch/version.txt"
grep -Eq '^leafroad [0-9]+\.[0-9]+\.[0-9]+$' <(head -1 "$scratch/version.txt") ||
  fail "--version's first line is '$(head -1 "$scratch/version.txt")'"
for lib in SDL2 SQLite RapidJSON; do
  grep -q "^$lib [0-9]" "$scratch/version.txt" || fail "--version does not name $lib"
done

traced "$game" --scene playscence --screenshot "$scratch/shot.png" --frames 30
[ "$(head -c 8 "$scratch/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  fail "the screenshot is not a PNG"

share="$prefix/share"
[ -f "$share/leafroad/assets/sprites.json" ] || fail "the assets are not installed"
[ -f "$share/leafroad/config/platform.json" ] || fail "the configuration is not installed"
[ -f "$share/icons/hicolor/256x256/apps/leafroad.png" ] || fail "the icons are not installed"
[ -f "$share/man/man6/leafroad.6" ] || fail "the man page is not installed"
desktop-file-validate "$share/applications/io.leafroad.Leafroad.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/io.leafroad.Leafroad.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$share/metainfo/io.leafroad.Leafroad.metainfo.xml"
echo "install test: ok"
