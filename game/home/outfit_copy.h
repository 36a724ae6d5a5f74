// Taking a character's outfit into the carry-over "save": the parts the run dresses the hero
// with, copied from the hub's preview character or from a skin's model.
#pragma once

#include <cstdint>

namespace engine {
class CharacterUnit;
class GameObject;
}  // namespace engine

namespace leaf {

class save;

// The outfit positions "save" carries; a body-armour or hair-0 part brings its tints with it.
enum OutfitPart : uint32_t {
    kBodyArmour = 1 << 0,  // body armour 0, 1 and 2 with their tints
    kItem11 = 1 << 1,
    kItem15 = 1 << 2,
    kItem14 = 1 << 3,
    kItem14Tint = 1 << 4,
    kHair1 = 1 << 5,
    kHair0 = 1 << 6,  // with its tint
};

inline constexpr uint32_t kWholeOutfit =
    kBodyArmour | kItem11 | kItem15 | kItem14 | kItem14Tint | kHair1 | kHair0;

// Which parts come from the model and which are emptied; every other part keeps its value.
struct OutfitCopy {
    uint32_t copied = 0;
    uint32_t cleared = 0;
};

// The layered picture of a character object: on the object itself or on its child "Root", where
// the run scene's hero carries it.
const engine::CharacterUnit* outfitOf(const engine::GameObject* character);
// The same picture of a character that is to be dressed.
engine::CharacterUnit* outfitOf(engine::GameObject* character);

void copyOutfit(const engine::CharacterUnit& from, save& to, OutfitCopy how);

// What continuing a run takes from the model of skin `skin`; nothing for a value that names no
// skin.
OutfitCopy skinOutfitCopy(int32_t skin);

}  // namespace leaf
