#!/usr/bin/env bash
# The store fault campaign, each case on the real game playing a run headless: a disk that fills
# up (a small tmpfs, filled but for a few pages) and then frees, another program holding the
# store's lock for a while and past the game's exit, a write-protected store file, a read-only data folder, and rows of the wrong type (a BLOB where
# the run save's text was, text where the leaves' integer was). Each case prints its figures;
# the script fails when a case ends the game, loses a commit, leaves a store that fails SQLite's
# integrity check, or overwrites a row it could not read.
#
# Disk full and the read-only folder need mounts, and the write-protected file needs chattr, so
# they run as root; without those rights the same cases run through the store's fault layer
# (LEAFROAD_STORE_FAULT_FILE), which refuses writes the way the disk would; --no-mounts chooses
# that way even as root.
set -uo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build leafroad >/dev/null || exit 1
game="$PWD/build/leafroad"
command -v sqlite3 >/dev/null || { echo "fault-test: needs the sqlite3 command"; exit 1; }

work="$(mktemp -d /tmp/leafroad-faults-XXXXXX)"
mounts=()
cleanup() {
    for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
    chattr -i "$work"/*/prefs.sqlite 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

can_mount=no
mkdir -p "$work/probe"
if [ "${1:-}" != --no-mounts ] && mount -t tmpfs -o size=1m tmpfs "$work/probe" 2>/dev/null; then
    umount "$work/probe"
    can_mount=yes
fi
failures=0
frames=40000

# play DIR [ENV...]: a headless run in the background; its pid in $pid. Its log lines go to
# DIR.err too, outside the data folder, where a full disk cannot swallow them.
play() {
    local dir="$1"; shift
    env "$@" "$game" --headless --scene playscence --frames "$frames" --data-dir "$dir" \
        --log-stderr >/dev/null 2>"$dir.err" &
    pid=$!
}

# wait_for FILE TEXT: until the file holds the text (60 s at most).
wait_for() {
    for _ in $(seq 600); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# hold_lock DIR: another program takes the store's write lock and keeps it until
# $work/release appears; its pid in $holder.
hold_lock() {
    rm -f "$work/release"
    {
        echo "BEGIN IMMEDIATE;"
        echo "UPDATE prefs SET value = value WHERE key = 'trouble';"
        while [ ! -e "$work/release" ]; do sleep 0.1; done
        echo "COMMIT;"
    } | sqlite3 "$1/prefs.sqlite" &
    holder=$!
    sleep 0.5
}

integrity() { sqlite3 "$1/prefs.sqlite" "PRAGMA integrity_check" 2>&1 | head -1; }
count() { grep -c "$2" "$1" 2>/dev/null || true; }

# report CASE EXIT DIR LOG WANT...: the figures, and a failure for each WANT not met.
report() {
    local name="$1" code="$2" dir="$3" log="$4"; shift 4
    local failed recovered check
    failed=$(count "$log" "store: commit failed")
    recovered=$(count "$log" "store: commit succeeded after")
    check=$(integrity "$dir")
    printf '%-22s exit %s, commit failures logged %s, recoveries %s, integrity %s' \
        "$name:" "$code" "$failed" "$recovered" "$check"
    local bad=""
    [ "$code" = 0 ] || bad+=" the game did not exit 0;"
    [ "$check" = ok ] || bad+=" the store is damaged;"
    for want in "$@"; do
        case "$want" in
        failed) [ "$failed" -ge 1 ] || bad+=" no failure was logged;" ;;
        recovered) [ "$recovered" -ge 1 ] || bad+=" it never recovered;" ;;
        full) grep -q "store: commit failed.*disk is full" "$log" || bad+=" no commit met a full disk;" ;;
        saved) [ "$(sqlite3 "$dir/prefs.sqlite" "SELECT count(*) FROM prefs WHERE key='PlayData'")" = 1 ] ||
            bad+=" the run save is missing;" ;;
        esac
    done
    if [ -n "$bad" ]; then
        printf ' -- FAILED:%s\n' "$bad"
        grep -E "store|leafroad:|read-only" "$dir.err" | head -20 | sed 's/^/    /'
        failures=$((failures + 1))
    else
        printf '\n'
    fi
}

echo "fault campaign (mounts: $can_mount)"

# 1. The disk fills up under the run save, then frees. The filler takes the whole disk but a
# little room for the store to be made, so the run's first saves fill it for real.
dir="$work/full"
mkdir -p "$dir"
if [ "$can_mount" = yes ]; then
    mount -t tmpfs -o size=3m tmpfs "$dir" && mounts+=("$dir")
    dd if=/dev/zero of="$dir/filler" bs=64k 2>/dev/null
    truncate -s -96K "$dir/filler"
    play "$dir"
    if wait_for "$dir.err" "store: commit failed"; then
        echo "    the disk filled with $(df --output=avail -k "$dir" | tail -1 | tr -d ' ') KiB free"
    fi
    rm -f "$dir/filler"
else
    echo full >"$work/fault"
    play "$dir" LEAFROAD_STORE_FAULT_FILE="$work/fault"
    wait_for "$dir.err" "store: commit failed"
    echo none >"$work/fault"
fi
wait "$pid"; code=$?
report "disk full, then room" "$code" "$dir" "$dir.err" failed full recovered saved

# 2. Another program holds the write lock for a while.
dir="$work/locked"
mkdir -p "$dir"
"$game" --headless --scene playscence --frames 60 --data-dir "$dir" >/dev/null 2>&1
hold_lock "$dir"
play "$dir"
wait_for "$dir.err" "store: commit failed"
sleep 1
touch "$work/release"
wait "$holder"
wait "$pid"; code=$?
report "lock held for a while" "$code" "$dir" "$dir.err" failed recovered saved

# 2b. The lock is still held when the game exits: it waits its ten seconds, then says on stderr
# and in the log what it could not save.
dir="$work/lockedexit"
mkdir -p "$dir"
"$game" --headless --scene playscence --frames 60 --data-dir "$dir" >/dev/null 2>&1
hold_lock "$dir"
began=$(date +%s)
"$game" --headless --scene playscence --frames "$frames" --data-dir "$dir" >/dev/null 2>"$dir.err"
code=$?
took=$(($(date +%s) - began))
touch "$work/release"
wait "$holder"
told=$(grep -c "^leafroad: the progress of this session could not be saved (.*not saved: " "$dir.err")
logged=$(grep -c "store: the progress of this session could not be saved" "$dir/leafroad.log")
printf '%-22s exit %s after %s s, told on stderr %s, in the log %s, integrity %s\n' \
    "lock held past exit:" "$code" "$took" "$told" "$logged" "$(integrity "$dir")"
grep -m1 "could not be saved" "$dir.err" | sed 's/^/    /'
[ "$code" = 0 ] && [ "$told" = 1 ] && [ "$logged" -ge 1 ] || {
    failures=$((failures + 1))
    tail -5 "$dir.err" | sed 's/^/    /'
}

# 3. The store file is write-protected: the game plays with the notice and leaves it alone.
dir="$work/rofile"
mkdir -p "$dir"
"$game" --headless --scene playscence --frames 60 --data-dir "$dir" >/dev/null 2>&1
sqlite3 "$dir/prefs.sqlite" "INSERT OR REPLACE INTO prefs VALUES('gold_leaf', 0, 4321)"
if [ "$can_mount" = yes ] && chattr +i "$dir/prefs.sqlite" 2>/dev/null; then
    play "$dir"
else
    echo readonly >"$work/fault"
    play "$dir" LEAFROAD_STORE_FAULT_FILE="$work/fault"
fi
wait "$pid"; code=$?
chattr -i "$dir/prefs.sqlite" 2>/dev/null
echo none >"$work/fault"
report "write-protected file" "$code" "$dir" "$dir.err" failed
leaves=$(sqlite3 "$dir/prefs.sqlite" "SELECT value FROM prefs WHERE key='gold_leaf'")
told=$(grep -c "read-only" "$dir.err")
echo "    leaves on disk $leaves (were 4321), the player was told $told time(s)"
[ "$leaves" = 4321 ] && [ "$told" -ge 1 ] || failures=$((failures + 1))

# 4. The whole data folder is read-only: reported as such, and the game still plays.
dir="$work/rofolder"
mkdir -p "$dir"
if [ "$can_mount" = yes ]; then
    mount --bind "$dir" "$dir" && mounts+=("$dir") && mount -o remount,ro,bind "$dir"
    play "$dir"
    wait "$pid"; code=$?
    told=$(grep -c "is read-only" "$dir.err")
    nosuch=$(grep -c "No such file or directory" "$dir.err")
    echo "read-only data folder:  exit $code, told it is read-only $told time(s), \"No such file\" $nosuch"
    [ "$code" = 0 ] && [ "$told" -ge 1 ] && [ "$nosuch" = 0 ] || {
        failures=$((failures + 1))
        grep -E "store|leafroad:|read-only" "$dir.err" | head -20 | sed 's/^/    /'
    }
else
    echo "read-only data folder:  skipped (needs mounts)"
fi

# 5. Rows of the wrong type: kept aside, each on its own, and the game goes on with defaults.
dir="$work/rows"
mkdir -p "$dir"
"$game" --headless --scene playscence --frames 60 --data-dir "$dir" >/dev/null 2>&1
sqlite3 "$dir/prefs.sqlite" "INSERT OR REPLACE INTO prefs VALUES('PlayData', 2, x'7b224c764e756d626572223a337d');
    INSERT OR REPLACE INTO prefs VALUES('gold_leaf', 0, 'lots')"
play "$dir"
wait "$pid"; code=$?
report "BLOB where text was" "$code" "$dir" "$dir.err" saved
aside=$(sqlite3 "$dir/prefs.sqlite" "SELECT key || '=' || typeof(value) FROM unreadable ORDER BY id" | tr '\n' ' ')
logged=$(count "$dir.err" "kept aside")
echo "    kept aside: ${aside:-nothing}; log lines $logged"
case "$aside" in *PlayData=blob*gold_leaf=text*|*gold_leaf=text*PlayData=blob*) ;; *) failures=$((failures + 1)) ;; esac

echo "fault campaign: $failures case(s) failed"
[ "$failures" = 0 ]
