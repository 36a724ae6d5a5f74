// config/platform.json and the user's file over it.
#include "game/services/platform_config.h"
#include "engine/json/data_error.h"
#include "fuzz/fuzz_target.h"

// Parses each input into a config built afresh on every call, so values set by one input cannot
// carry over into the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    leaf::PlatformConfig config;
    try {
        leaf::parsePlatformConfig(leafroad_fuzz::textOf(data, size), "platform.json", config);
    } catch (const engine::DataError&) {
    }
    return 0;
}
