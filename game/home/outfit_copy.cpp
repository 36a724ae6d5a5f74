// Copying outfit parts into the carry-over "save".
#include "game/home/outfit_copy.h"

#include <iterator>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {

constexpr int kItem11Slot = 11, kItem14Slot = 14, kItem15Slot = 15;

// Skins 2, 3, 4 and 6 share the hair-0 models; skin 1 wears hair 1 and skin 5 also wears item 14.
constexpr uint32_t kSkinBase = kBodyArmour | kItem15;
// Row s - 1 serves skin s, as parts copied and then parts emptied. Item 11 is in no row, so
// continuing a run keeps the one already carried; skin 1 likewise leaves hair 0 alone.
constexpr OutfitCopy kSkinCopies[] = {
    {kSkinBase | kHair1, kItem14},
    {kSkinBase | kHair0, kHair1 | kItem14},
    {kSkinBase | kHair0, kHair1 | kItem14},
    {kSkinBase | kHair0, kHair1 | kItem14},
    {kSkinBase | kHair0 | kItem14 | kItem14Tint, kHair1},
    {kSkinBase | kHair0, kHair1 | kItem14},
};

}  // namespace

const engine::CharacterUnit* outfitOf(const engine::GameObject* character) {
    if (!character) return nullptr;
    // A picture on the object itself wins; the child is searched only without one.
    if (auto* unit = character->get<engine::CharacterUnit>()) return unit;
    const engine::GameObject* root = character->findChild(scenepath::kCharacterLook);
    return root ? root->get<engine::CharacterUnit>() : nullptr;
}

engine::CharacterUnit* outfitOf(engine::GameObject* character) {
    // The object is not const here, so neither is its picture.
    return const_cast<engine::CharacterUnit*>(
        outfitOf(static_cast<const engine::GameObject*>(character)));
}

void copyOutfit(const engine::CharacterUnit& from, save& to, OutfitCopy how) {
    auto take = [&](uint32_t part, auto& field, const auto& value) {
        // Copying wins when a part is in both masks, and a part in neither is left alone. For skin
        // 1, hair 1 is copied, item 14 is emptied and hair 0 stays as it was.
        if (how.copied & part)
            field = value;
        else if (how.cleared & part)
            field = {};
    };
    take(kBodyArmour, to.player_clothList0, from.cloth[0]);
    take(kBodyArmour, to.player_clothList1, from.cloth[1]);
    take(kBodyArmour, to.player_clothList2, from.cloth[2]);
    take(kBodyArmour, to.player_clothList0clo, from.clothColor[0]);
    take(kBodyArmour, to.player_clothList1clo, from.clothColor[1]);
    take(kBodyArmour, to.player_clothList2clo, from.clothColor[2]);
    take(kItem11, to.player_itemList11, from.items[kItem11Slot]);
    take(kHair1, to.player_hairList1, from.hair[1]);
    take(kHair0, to.player_hairList0, from.hair[0]);
    take(kHair0, to.player_hairList0clo, from.hairColor[0]);
    take(kItem15, to.player_itemList15, from.items[kItem15Slot]);
    take(kItem14, to.player_itemList14, from.items[kItem14Slot]);
    // This tint has a bit of its own, unlike those of the armour and hair 0, so a row that empties
    // item 14 without naming the tint leaves the old tint in place.
    take(kItem14Tint, to.player_itemList14clo, from.itemColor[kItem14Slot]);
}

OutfitCopy skinOutfitCopy(int32_t skin) {
    // With six rows, skin 6 reads row 5, while 0 and 7 give two empty masks, with which copyOutfit
    // changes nothing.
    if (skin < 1 || skin > static_cast<int32_t>(std::size(kSkinCopies))) return {};
    return kSkinCopies[skin - 1];
}

}  // namespace leaf
