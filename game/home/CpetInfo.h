// The designer's record of one pet (CpetInfo) and the catalogue of all twelve, read from
// DataAssets/petinfo, with what the purchase sells of each pet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"
#include "game/data/pref_keys.h"

namespace engine {
class Resources;
}

namespace leaf {

struct CpetInfo {
    std::string icon;  // the pet's picture, copied into the previews
    // Closed intervals of the four rolled bonuses, in percent.
    float attackPushL = 0, attackPushH = 0;
    float defPushL = 0, defPushH = 0;
    float bloodPushL = 0, bloodPushH = 0;
    float attackspeedPushL = 0, attackspeedPushH = 0;
    std::vector<std::string> skills;  // one icon per possible skill, in skill order
    std::string pingfen;              // the grade text shown after "评级：" and "评分:"
};

struct petinfoTable {
    std::vector<CpetInfo> pets;  // index n - 1 for pet n
};

constexpr auto jsonFields(engine::json::Tag<CpetInfo>) {
    using T = CpetInfo;
    return engine::json::fields(
        LEAFROAD_FIELD(T, icon), LEAFROAD_FIELD(T, attackPushL), LEAFROAD_FIELD(T, attackPushH),
        LEAFROAD_FIELD(T, defPushL), LEAFROAD_FIELD(T, defPushH), LEAFROAD_FIELD(T, bloodPushL),
        LEAFROAD_FIELD(T, bloodPushH), LEAFROAD_FIELD(T, attackspeedPushL),
        LEAFROAD_FIELD(T, attackspeedPushH), LEAFROAD_FIELD(T, skills), LEAFROAD_FIELD(T, pingfen));
}

constexpr auto jsonFields(engine::json::Tag<petinfoTable>) {
    return engine::json::fields(LEAFROAD_FIELD(petinfoTable, pets));
}

inline constexpr std::string_view kPetInfoAsset = "DataAssets/petinfo";
// Skill icons a pet page has room for.
inline constexpr int kPetSkillIcons = prefkey::kPetSkillSlots;

// What pet n (1 to 12) costs in pet stones and how many skill slots its purchase rolls.
struct PetOffer {
    int32_t stones = 0;
    int32_t slots = 0;
};
PetOffer petOffer(int32_t n);
// The purchase button's text before the pet is owned: "1石头" … "5石头".
std::string petPriceLabel(int32_t n);

// Throws engine::DataError naming the file, the record and the field of the first problem.
std::shared_ptr<const petinfoTable> loadPetInfo(engine::Resources& resources);
// Every problem of the catalogue, one message each.
std::vector<std::string> checkPetInfo(engine::Resources& resources);

}  // namespace leaf
