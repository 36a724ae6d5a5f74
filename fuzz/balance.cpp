// The balance reader, both ways the game reads one: as the whole file under DataAssets, checked
// as the start checks it, and as a file of changes laid over the shipped balance, as
// `simulate --balance` reads it.
#include <string>

#include "engine/core/resources.h"
#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "fuzz/fuzz_target.h"
#include "game/data/balance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<const leaf::Balance> shipped = [] {
        engine::Resources resources;
        return leaf::loadBalance(resources);
    }();
    const std::string_view text = leafroad_fuzz::textOf(data, size);
    try {
        leaf::Balance whole = engine::json::fromJson<leaf::Balance>(text, "balance.json");
        leaf::checkBalance(whole, "balance.json");
    } catch (const engine::DataError&) {
    }
    try {
        leaf::changedBalance(*shipped, text, "changes.json");
    } catch (const engine::DataError&) {
    }
    return 0;
}
