// assets/tuning.json: the run scene's designer numbers and the checks their types cannot express.
#include "content/tuning/tuning.h"
#include "engine/core/resources.h"
#include "engine/json/data_error.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = engine::Resources::fileName(content::kTuningAsset);
    try {
        const auto tuning =
            engine::json::fromJson<content::RunTuning>(leafroad_fuzz::textOf(data, size), file);
        content::checkTuning(tuning);
    } catch (const engine::DataError&) {
    }
    return 0;
}
