// The list of every key the game writes.
#include "game/data/pref_keys.h"

#include <set>

namespace leaf::prefkey {

namespace {

std::set<std::string, std::less<>> allGameKeys() {
    std::set<std::string, std::less<>> k;
    for (std::string_view fixed : kFixedKeys) k.emplace(fixed);
    for (int n = 1; n <= kSkinCount; ++n) k.insert(skinUnlocked(n));
    for (int n = 1; n <= kTianfuCount; ++n) k.insert(tianfuLv(n));
    for (int n = 1; n <= kPetCount; ++n) {
        for (auto key :
             {petOwned, petLV, attackPush, defPush, bloodPush, attackspeedPush, petSkillNumber})
            k.insert(key(n));
        for (int s = 0; s < kPetSkillSlots; ++s) k.insert(petSkill(n, s));
    }
    return k;
}

}  // namespace

bool isGameKey(std::string_view key) {
    static const std::set<std::string, std::less<>> keys = allGameKeys();
    return keys.count(key) > 0;
}

}  // namespace leaf::prefkey
