#!/bin/sh
# Starts the game on files a hostile or unlucky user could hand it and checks that each start
# ends with exit status 1 and a line that says why, never with a crash or an endless read.
# Usage: hostile_files.sh LEAFROAD_BINARY ASSETS_FOLDER
set -u
game=$1
assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LEAFROAD_DATA_DIR="$scratch/data"
mkdir -p "$scratch/data" "$scratch/folder"

# A copy of the assets with one file replaced.
assets_with() {
    copy="$scratch/assets-$1"
    rm -rf "$copy"
    cp -r "$assets" "$copy"
    printf '%s' "$3" >"$copy/$2"
    echo "$copy"
}

deep=$(printf '{"a": %*s}' 100000 '' | tr ' ' '[')
crafted='100000000000000.0000000007777777111110000000004e-370'
tuning=$(sed "s/\"movespeed\": [0-9.]*/\"movespeed\": $crafted/" "$assets/tuning.json")
animations=$(sed "s/\"length\": [0-9.]*/\"length\": $crafted/" "$assets/animations.json")

failures=0
# expect NAME PATTERN [VAR=VALUE...] -- ARGS...: status 1 and a stderr line matching PATTERN.
expect() {
    name=$1 pattern=$2
    shift 2
    vars=""
    while [ "$1" != "--" ]; do vars="$vars $1"; shift; done
    shift
    err=$(env $vars "$game" "$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || ! printf '%s\n' "$err" | grep -q -- "$pattern"; then
        echo "FAIL $name: status $status, expected 1 and a line matching: $pattern"
        printf '%s\n' "$err" | head -5
        failures=$((failures + 1))
    else
        echo "ok   $name: $(printf '%s\n' "$err" | grep -m1 -- "$pattern")"
    fi
}

expect script-is-the-zero-device "cannot read the input script (it is longer than" \
    -- --headless --frames 1 --script /dev/zero
expect script-is-a-folder "cannot read the input script (it is a folder, not a file)" \
    -- --headless --frames 1 --script "$scratch/folder"
expect platform-configuration-is-the-zero-device "it is longer than" \
    LEAFROAD_PLATFORM_CONFIG=/dev/zero -- --headless --frames 1
expect check-data-platform-configuration-is-the-zero-device "it is longer than" \
    LEAFROAD_PLATFORM_CONFIG=/dev/zero -- --check-data
expect check-data-deep-sprites "sprites.json:1: arrays and objects nest deeper than 64 levels" \
    LEAFROAD_ASSETS="$(assets_with deep sprites.json "$deep")" -- --check-data
expect start-deep-sprites "sprites.json:1: arrays and objects nest deeper than 64 levels" \
    LEAFROAD_ASSETS="$(assets_with deep sprites.json "$deep")" -- --headless --frames 1
expect check-data-crafted-number-in-tuning "tuning.json: /hero/movespeed" \
    LEAFROAD_ASSETS="$(assets_with tuning tuning.json "$tuning")" -- --check-data
expect check-data-crafted-number-in-animations "animations.json: /controllers/" \
    LEAFROAD_ASSETS="$(assets_with animations animations.json "$animations")" -- --check-data

[ "$failures" -eq 0 ]
