// The kinds of equipment and the special properties of each kind of piece.
#pragma once

#include <cstdint>

#include "engine/json/fields.h"

namespace leaf {

enum class Weaponstype : int32_t {
    Weapons = 0,
    Shields = 1,
    Helmets = 2,
    Shoes = 3,
    Coin = 4,
    Necklaces = 5,
    Cufflinks = 6,
};
LEAFROAD_ENUM_RANGE(Weaponstype, Weapons, Cufflinks)

// The weapon kind decides the hero's attack style.
enum class Wtype : int32_t {
    Sword = 0,
    Dagger = 1,
    Spear = 2,
    Bow = 3,
    Staff = 4,
};
LEAFROAD_ENUM_RANGE(Wtype, Sword, Staff)

// The special property of a helmet, shield, pair of shoes, necklace and cufflink: five separate
// types with the same values, so a shield's property cannot be passed where a helmet's belongs.
#define LEAFROAD_PIECE_PROPERTY(Name) \
    enum class Name : int32_t {       \
        AntiInjury = 0,               \
        Vampire = 1,                  \
        Penetration = 2,              \
        Reply = 3,                    \
        Missing = 4,                  \
        Boss = 5,                     \
    };                                \
    LEAFROAD_ENUM_RANGE(Name, AntiInjury, Boss)

LEAFROAD_PIECE_PROPERTY(Headtype)
LEAFROAD_PIECE_PROPERTY(Dtype)
LEAFROAD_PIECE_PROPERTY(Stype)
LEAFROAD_PIECE_PROPERTY(Necktype)
LEAFROAD_PIECE_PROPERTY(Cufftype)

#undef LEAFROAD_PIECE_PROPERTY

}  // namespace leaf
