// assets/sprites.json: the catalogue of sprite names. Every pixel file it names reads as one small
// picture, so that the input's own entries decide what is kept.
#include "engine/json/data_error.h"
#include "engine/render/sprite_catalogue.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SpriteCatalogue catalogue;
    catalogue.parse(leafroad_fuzz::textOf(data, size), "sprites.json", [](std::string_view) {
        return std::string("palette\nk 1a1c2c\npixels\n.k.\nkkk\n");
    });
    return 0;
}
