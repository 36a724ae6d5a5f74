#!/usr/bin/env bash
# Writes four run saves of the given build of the game into FOLDER, each the text the game stored
# under "PlayData" after a seeded headless run: run_start (the first shop of a run), mid_run
# (chests opened, pieces in the warehouse), shop_skills (a long run with many shop skills) and
# pet_and_skin (a run started from the hub with a pet bought and taken and a skin worn).
# The saves of each format version are kept under tests/saves/run_save/v<N>/; every build must
# read and continue them (RunSaveCorpus in tests/content/).
#   tests/saves/capture_run_saves.sh build/leafroad tests/saves/run_save/v2
set -euo pipefail
bin="$(realpath "$1")"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

stored() {  # DATA_DIR FILE: the stored run save, without the line end sqlite3 adds
    sqlite3 "$1/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'PlayData'" |
        head -c -1 >"$2"
    test -s "$2"
}

# The built-in player from the title, stopped after FRAMES ticks.
played() {  # NAME FRAMES
    mkdir "$work/$1"
    "$bin" --seed 1 --headless --frames "$2" --data-dir "$work/$1" >/dev/null
    stored "$work/$1" "$out/$1.json"
}
played run_start 3000
played mid_run 9000
played shop_skills 60000

# A store with a pet stone and ten skin shards to spend in the hub, then an input script.
mkdir "$work/pet_and_skin"
sqlite3 "$work/pet_and_skin/prefs.sqlite" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES ('pet_strone', 0, 1), ('heroskinshards', 0, 10);
SQL
"$bin" --scene Firstpage --seed 5 --headless --frames 12000 --script "$here/pet_and_skin.txt" \
    --data-dir "$work/pet_and_skin" >/dev/null
stored "$work/pet_and_skin" "$out/pet_and_skin.json"
ls -l "$out"
