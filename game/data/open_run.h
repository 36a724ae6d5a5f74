// The run being played, kept in the store from its first step so that a game killed mid-run still
// has it recorded at its next start. It is kept in pieces, each written once: the head under
// "history/open", the record as the run began (in the form of a finished record), and after it
// a piece under "history/open/<n>" (n from 1) for each keep, holding only the presses and speed
// changes since the piece before and where the run then stood. A keep costs what is new, however
// long the run has been. A head left by an earlier build holds every press itself, and reads the
// same way with no pieces after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/run_history.h"

namespace leaf {

// The version of an open run's piece this build writes.
inline constexpr int32_t kOpenPieceVersion = 1;

struct OpenRunPiece {
    int32_t version = kOpenPieceVersion;
    int64_t run = 0;  // the id of the run it belongs to, as its head names it
    std::vector<RecordedPress> presses;
    std::vector<SpeedChange> speeds;
    // Where the run stood at the keep.
    int32_t level = 0;
    int32_t kills = 0;
    int32_t coins = 0;
    std::string talent;
    double gameSeconds = 0;
    uint64_t steps = 0;

    bool operator==(const OpenRunPiece&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<OpenRunPiece>) {
    using T = OpenRunPiece;
    return engine::json::fields(LEAFROAD_FIELD(T, version), LEAFROAD_FIELD(T, run),
                                LEAFROAD_FIELD(T, presses), LEAFROAD_FIELD(T, speeds),
                                LEAFROAD_FIELD(T, level), LEAFROAD_FIELD(T, kills),
                                LEAFROAD_FIELD(T, coins), LEAFROAD_FIELD(T, talent),
                                LEAFROAD_FIELD(T, gameSeconds), LEAFROAD_FIELD(T, steps));
}

// The key of the open run's piece `n`.
std::string openPieceKey(int64_t n);

// The piece that carries `record` on from the `presses` presses and `speeds` speed changes the
// pieces before it hold, with the record's standing; and a piece added to a record read so far.
OpenRunPiece openPieceOf(const RunHistoryRecord& record, size_t presses, size_t speeds);
void addPiece(RunHistoryRecord& record, const OpenRunPiece& piece);

std::string openPieceText(const OpenRunPiece& piece);
// Throws engine::DataError naming `source` and the field at fault.
OpenRunPiece readOpenPiece(std::string_view text, std::string_view source);

// The open run's record read back from its head and its pieces, or nothing when no run is open.
// A head that cannot be read goes aside with every piece; a piece that cannot be read goes aside
// with those after it, and the run is what the head and the pieces before it hold. Pieces of
// another run (left by an earlier build, which knew only the head) are not part of it.
std::optional<RunHistoryRecord> readOpenRun(engine::PreferenceStore& store);
// Deletes the head and every piece.
void dropOpenRun(engine::PreferenceStore& store);

}  // namespace leaf
