// The history's rows as the store holds them: a run's record, a piece of the open run and the
// index of the kept runs, each read on its own and then, in a store, as the game reads them when
// it records a run left open and stores the next one.
#include "engine/json/data_error.h"
#include "engine/store/memory_store.h"
#include "fuzz/fuzz_target.h"
#include "game/data/open_run.h"
#include "game/data/run_history.h"
#include "game/run/run_recorder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = leafroad_fuzz::textOf(data, size);
    try {
        leaf::readRunRecord(text, "history/1");
    } catch (const engine::DataError&) {
    }
    try {
        leaf::readOpenPiece(text, "history/open/1");
    } catch (const engine::DataError&) {
    }
    try {
        leaf::readRunIndex(text, "history/index");
    } catch (const engine::DataError&) {
    }
    engine::MemoryStore store;
    store.setInt(leaf::kHistoryNextKey, 3);
    store.setString(leaf::historyKey(1), text);
    store.setString(leaf::kHistoryIndexKey, text);
    store.setString(leaf::kHistoryOpenKey, text);
    store.setString(leaf::openPieceKey(1), text);
    leaf::recordLeftOpenRun(store);
    leaf::addRun(store, {});
    leaf::storedRuns(store);
    return 0;
}
