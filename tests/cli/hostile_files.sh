#!/bin/sh
# Starts the game on files a hostile or unlucky user could hand it and checks that each start
# ends with the expected status and a line that says why, never with a crash, an endless read or
# a wait for a writer that never comes (each start gets 60 seconds).
# Usage: hostile_files.sh LEAFROAD_BINARY ASSETS_FOLDER
set -u
game=$1
assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LEAFROAD_DATA_DIR="$scratch/data"
mkdir -p "$scratch/data" "$scratch/folder"
mkfifo "$scratch/fifo"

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
# Zeros that an older number parser read as 6.54e296 and -2.56e-144: a length of 0 is refused.
zeros=$(sed "s/\"length\": [0-9.]*/\"length\": 0e99/; s/\"movespeed\": [0-9.]*/\"movespeed\": 0E-91/" \
    "$assets/animations.json")
outside=$(sed 's|"sprites/items/spear_1.txt"|"/etc/passwd"|; s|"sprites/items/shield_2.txt"|"../../../../etc/passwd"|' \
    "$assets/sprites.json")

failures=0
# expect NAME STATUS PATTERN [VAR=VALUE...] -- ARGS...: exit status STATUS and an output line
# matching PATTERN.
expect() {
    name=$1 expected=$2 pattern=$3
    shift 3
    vars=""
    while [ "$1" != "--" ]; do vars="$vars $1"; shift; done
    shift
    err=$(env $vars timeout 60 "$game" "$@" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne "$expected" ] || ! printf '%s\n' "$err" | grep -q -- "$pattern"; then
        echo "FAIL $name: status $status, expected $expected and a line matching: $pattern"
        printf '%s\n' "$err" | head -5
        failures=$((failures + 1))
    else
        echo "ok   $name: $(printf '%s\n' "$err" | grep -m1 -- "$pattern")"
    fi
}

expect script-is-the-zero-device 1 "cannot read the input script (it is a device, not a file)" \
    -- --headless --frames 1 --script /dev/zero
expect script-is-a-fifo 1 "cannot read the input script (it is a pipe (FIFO), not a file)" \
    -- --headless --frames 1 --script "$scratch/fifo"
expect platform-configuration-is-a-fifo 1 "it is a pipe (FIFO), not a file" \
    LEAFROAD_PLATFORM_CONFIG="$scratch/fifo" -- --headless --frames 1
expect redemption-codes-are-a-fifo 1 "it is a pipe (FIFO), not a file" \
    LEAFROAD_REDEMPTION_CONFIG="$scratch/fifo" -- --check-data
expect check-data-font-is-a-fifo 1 "font not found: $scratch/fifo (given by --font)" \
    -- --check-data --font "$scratch/fifo"
expect script-is-a-folder 1 "cannot read the input script (it is a folder, not a file)" \
    -- --headless --frames 1 --script "$scratch/folder"
expect platform-configuration-is-the-zero-device 1 "it is a device, not a file" \
    LEAFROAD_PLATFORM_CONFIG=/dev/zero -- --headless --frames 1
expect check-data-platform-configuration-is-the-zero-device 1 "it is a device, not a file" \
    LEAFROAD_PLATFORM_CONFIG=/dev/zero -- --check-data
expect check-data-redemption-codes-are-the-zero-device 1 "/dev/zero: cannot read (it is a device, not a file" \
    LEAFROAD_REDEMPTION_CONFIG=/dev/zero -- --check-data
expect check-data-deep-sprites 1 "sprites.json:1: arrays and objects nest deeper than 64 levels" \
    LEAFROAD_ASSETS="$(assets_with deep sprites.json "$deep")" -- --check-data
expect start-deep-sprites 1 "sprites.json:1: arrays and objects nest deeper than 64 levels" \
    LEAFROAD_ASSETS="$(assets_with deep sprites.json "$deep")" -- --headless --frames 1
# The crafted digits stand for about 1e-356, which is 0, a speed the data check accepts.
expect check-data-crafted-number-in-tuning 0 "data ok" \
    LEAFROAD_ASSETS="$(assets_with tuning tuning.json "$tuning")" -- --check-data
expect check-data-crafted-number-in-animations 1 "animations.json: /controllers/" \
    LEAFROAD_ASSETS="$(assets_with animations animations.json "$animations")" -- --check-data
expect check-data-zero-exponents-in-animations 1 "found 0" \
    LEAFROAD_ASSETS="$(assets_with zeros animations.json "$zeros")" -- --check-data
expect check-data-deep-tuning 1 "tuning.json: arrays and objects nest deeper than 64 levels at byte 68" \
    LEAFROAD_ASSETS="$(assets_with deeptuning tuning.json "$deep")" -- --check-data
expect check-data-deep-animations 1 "animations.json: arrays and objects nest deeper than 64 levels at byte 68" \
    LEAFROAD_ASSETS="$(assets_with deepanimations animations.json "$deep")" -- --check-data
expect check-data-pixel-paths-outside-the-assets 1 \
    "/icon_shield_2/pixels: expected the path of a pixel file inside the assets folder" \
    LEAFROAD_ASSETS="$(assets_with outside sprites.json "$outside")" -- --check-data
# Nothing of the system file reaches the output.
if env LEAFROAD_ASSETS="$scratch/assets-outside" "$game" --check-data 2>&1 | grep -q "root:"; then
    echo "FAIL pixel-paths-outside-the-assets: the output shows the content of /etc/passwd"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
