// Keeping the run being played in pieces, and reading them back into its record.
#include "game/data/open_run.h"

#include <cstddef>

#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "engine/json/writer.h"
#include "engine/store/preference_store.h"

namespace leaf {

namespace {

// Copies the elements from index `first` on. A start at or past the end gives an empty list
// instead of an iterator beyond it.
template <class T>
std::vector<T> from(const std::vector<T>& all, size_t first) {
    return first < all.size()
               ? std::vector<T>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end())
               : std::vector<T>{};
}

template <class T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Moves the pieces from `first` on aside, each with `reason`.
void keepPiecesAside(engine::PreferenceStore& store, int64_t first, const std::string& reason) {
    // Stops at the first number without a piece, so it relies on pieces being numbered without
    // gaps.
    for (int64_t n = first; store.hasKey(openPieceKey(n)); ++n)
        store.keepAside(openPieceKey(n), reason);
}

}  // namespace

// Pieces are numbered from 1 below the head's key, so piece 3 is stored under that key followed by
// "/3".
std::string openPieceKey(int64_t n) {
    return std::string(kHistoryOpenKey) + "/" + std::to_string(n);
}

// `presses` and `speeds` say how many entries earlier pieces already hold: with 10 presses
// recorded and 7 kept, the piece takes the last 3. The other fields are copied whole as they stand
// now, not as differences.
OpenRunPiece openPieceOf(const RunHistoryRecord& record, size_t presses, size_t speeds) {
    OpenRunPiece piece;
    piece.run = record.id;
    piece.presses = from(record.presses, presses);
    piece.speeds = from(record.speeds, speeds);
    piece.level = record.level;
    piece.kills = record.kills;
    piece.coins = record.coins;
    piece.talent = record.talent;
    piece.gameSeconds = record.gameSeconds;
    piece.steps = record.steps;
    return piece;
}

// The reverse of openPieceOf: lists grow while the single values are replaced. Pieces must
// therefore be added in order and once each, or presses repeat and older values win.
void addPiece(RunHistoryRecord& record, const OpenRunPiece& piece) {
    append(record.presses, piece.presses);
    append(record.speeds, piece.speeds);
    record.level = piece.level;
    record.kills = piece.kills;
    record.coins = piece.coins;
    record.talent = piece.talent;
    record.gameSeconds = piece.gameSeconds;
    record.steps = piece.steps;
}

std::string openPieceText(const OpenRunPiece& piece) {
    return engine::json::toJson(piece);
}

OpenRunPiece readOpenPiece(std::string_view text, std::string_view source) {
    OpenRunPiece piece = engine::json::fromJson<OpenRunPiece>(text, source);
    checkStoredVersion(piece.version, kOpenPieceVersion, source, "a piece of an open run");
    return piece;
}

std::optional<RunHistoryRecord> readOpenRun(engine::PreferenceStore& store) {
    const std::optional<std::string> head = store.getString(kHistoryOpenKey);
    if (!head) return std::nullopt;
    RunHistoryRecord record;
    // Without a readable head no piece can be matched to a run, so the pieces are moved aside with
    // it and no run is returned.
    try {
        record = readRunRecord(*head, kHistoryOpenKey);
    } catch (const engine::DataError& e) {
        store.keepAside(kHistoryOpenKey, e.what());
        keepPiecesAside(store, 1, "a piece of an open run whose head was kept aside");
        return std::nullopt;
    }
    for (int64_t n = 1;; ++n) {
        const std::string key = openPieceKey(n);
        const std::optional<std::string> text = store.getString(key);
        if (!text) break;
        try {
            const OpenRunPiece piece = readOpenPiece(*text, key);
            // A piece that names another run is skipped but does not end the reading; the next
            // number is still tried.
            if (piece.run == record.id) addPiece(record, piece);
        } catch (const engine::DataError& e) {
            // What follows a lost piece would replay as another run; the run ends before it.
            store.keepAside(key, e.what());
            keepPiecesAside(store, n + 1, "a piece of an open run after " + key + ", kept aside");
            break;
        }
    }
    // Holds the head and the matching pieces read before the first missing or unreadable one.
    return record;
}

void dropOpenRun(engine::PreferenceStore& store) {
    // The head goes first: if the rest is cut short, readOpenRun finds no head and ignores the
    // pieces left behind.
    store.deleteKey(kHistoryOpenKey);
    for (int64_t n = 1; store.hasKey(openPieceKey(n)); ++n) store.deleteKey(openPieceKey(n));
}

}  // namespace leaf
