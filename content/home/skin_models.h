// The six skins as the designer dressed them (DataAssets/skinmodels): each card's name and unlock
// note and the model outfit a chosen skin is copied from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"
#include "engine/util/math.h"

namespace engine {
class CharacterUnit;
class Resources;
}  // namespace engine

namespace content {

struct SkinModel {
    std::string name;                // shown on the card
    std::string unlock;              // how the skin is unlocked, shown while it is locked
    std::vector<std::string> cloth;  // body layers 0 to 2
    std::vector<engine::Color> clothColor;
    std::vector<std::string> hair;  // hair layers 0 and 1
    std::vector<engine::Color> hairColor;
    std::string helmet;   // item layer 15
    std::string offHand;  // item layer 14
    engine::Color offHandColor;
};

struct SkinModels {
    std::vector<SkinModel> skins;  // index n - 1 for skin n
};

constexpr auto jsonFields(engine::json::Tag<SkinModel>) {
    using T = SkinModel;
    return engine::json::fields(
        LEAFROAD_FIELD(T, name), LEAFROAD_FIELD(T, unlock), LEAFROAD_FIELD(T, cloth),
        LEAFROAD_FIELD(T, clothColor), LEAFROAD_FIELD(T, hair), LEAFROAD_FIELD(T, hairColor),
        LEAFROAD_FIELD(T, helmet), LEAFROAD_FIELD(T, offHand), LEAFROAD_FIELD(T, offHandColor));
}
constexpr auto jsonFields(engine::json::Tag<SkinModels>) {
    return engine::json::fields(LEAFROAD_FIELD(SkinModels, skins));
}

inline constexpr std::string_view kSkinModelsAsset = "DataAssets/skinmodels";

// Throws engine::DataError naming the file, the skin and the field of the first problem.
std::shared_ptr<const SkinModels> loadSkinModels(engine::Resources& resources);

// Puts the model's layers on `unit`, over the body it already has.
void wearSkin(const SkinModel& model, engine::CharacterUnit& unit);

}  // namespace content
