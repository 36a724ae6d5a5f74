// Reading and checking the skin models.
#include "content/home/skin_models.h"

#include "engine/core/resources.h"
#include "engine/json/data_error.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/pref_keys.h"
#include "game/home/skins.h"

namespace content {

namespace {

// `at` is the path of the list inside the file, so the error points at the exact entry.
void requireCount(size_t found, size_t wanted, const std::string& file, const std::string& at) {
    if (found != wanted)
        throw engine::DataError(
            file, at,
            "expected " + std::to_string(wanted) + " entries, found " + std::to_string(found));
}

}  // namespace

// The number of skins is checked first, then each skin in file order, and the first mismatch
// throws. Code that indexes by skin number or layer depends on these counts.
std::shared_ptr<const SkinModels> loadSkinModels(engine::Resources& resources) {
    auto models = resources.load<SkinModels>(kSkinModelsAsset);
    const std::string file = engine::Resources::fileName(kSkinModelsAsset);
    requireCount(models->skins.size(), leaf::prefkey::kSkinCount, file, "/skins");
    for (size_t i = 0; i < models->skins.size(); ++i) {
        const SkinModel& m = models->skins[i];
        // The path counts from 0, so skin 3 is reported as /skins/2.
        const std::string at = "/skins/" + std::to_string(i);
        requireCount(m.cloth.size(), engine::CharacterUnit::kClothSlots, file, at + "/cloth");
        requireCount(m.clothColor.size(), engine::CharacterUnit::kClothSlots, file,
                     at + "/clothColor");
        requireCount(m.hair.size(), engine::CharacterUnit::kHairSlots, file, at + "/hair");
        requireCount(m.hairColor.size(), engine::CharacterUnit::kHairSlots, file,
                     at + "/hairColor");
        if (m.name.empty()) throw engine::DataError(file, at + "/name", "expected the skin's name");
    }
    return models;
}

// Copies layer by layer and leaves the rest of the unit as it was, so the unit should be dressed
// beforehand.
void wearSkin(const SkinModel& model, engine::CharacterUnit& unit) {
    for (size_t i = 0; i < unit.cloth.size() && i < model.cloth.size(); ++i) {
        unit.cloth[i] = model.cloth[i];
        // Indexed by the cloth count alone; loadSkinModels has made sure that the colour list is
        // as long.
        unit.clothColor[i] = model.clothColor[i];
    }
    for (size_t i = 0; i < unit.hair.size() && i < model.hair.size(); ++i) {
        unit.hair[i] = model.hair[i];
        unit.hairColor[i] = model.hairColor[i];
    }
    // Written even when empty, so a helmet from an earlier outfit does not stay on. The helmet's
    // colour is left untouched, while the off-hand item brings its own.
    unit.items[leaf::kSkinHelmetSlot] = model.helmet;
    unit.items[leaf::kSkinOffHandSlot] = model.offHand;
    unit.itemColor[leaf::kSkinOffHandSlot] = model.offHandColor;
}

}  // namespace content
