// config/redemption.json, the codes the hub's dialog pays out for.
#include "game/home/redemption.h"
#include "engine/json/data_error.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        leaf::parseRedemptionConfig(leafroad_fuzz::textOf(data, size), "redemption.json");
    } catch (const engine::DataError&) {
    }
    return 0;
}
