// The pixel-art text files under assets/sprites.
#include "engine/json/data_error.h"
#include "engine/render/sprite_catalogue.h"
#include "fuzz/fuzz_target.h"

// Hands the raw input to the pixel-art parser as text; a DataError is an accepted refusal, and any
// other exception escapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::parsePixelArt(leafroad_fuzz::textOf(data, size), "sprites/x.txt");
    } catch (const engine::DataError&) {
    }
    return 0;
}
