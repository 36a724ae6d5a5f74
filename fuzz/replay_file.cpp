// The replay files that --replay-file plays (leafroad history --export writes them).
#include "game/data/replay_file.h"
#include "engine/json/data_error.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        leaf::readReplayFile(leafroad_fuzz::textOf(data, size), "run.replay");
    } catch (const engine::DataError&) {
    }
    return 0;
}
