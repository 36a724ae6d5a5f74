// assets/animations.json: the animator controllers and their clips.
#include "engine/animation/animation_library.h"
#include "engine/json/data_error.h"
#include "fuzz/fuzz_target.h"

// Parses each fuzz input as an animation file; a DataError is an expected refusal, while another
// exception escapes to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::AnimationLibrary::parse(leafroad_fuzz::textOf(data, size), "animations.json");
    } catch (const engine::DataError&) {
    }
    return 0;
}
