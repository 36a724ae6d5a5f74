// The list of every key the game writes.
#include "game/data/pref_keys.h"

#include <set>

namespace leaf::prefkey {

namespace {

// A new family of numbered keys needs its own loop here, or isGameKey will not know it. The
// std::less<> comparison lets a string_view be looked up without building a string.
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

const std::set<std::string, std::less<>>& progressKeys() {
    static const std::set<std::string, std::less<>> keys = allGameKeys();
    return keys;
}

bool isGameKey(std::string_view key) {
    // Run keys are open-ended, so they match by prefix: "history/7" passes, "history" alone does
    // not. A key shorter than eight characters is simply compared whole.
    return progressKeys().count(key) > 0 || key.substr(0, 8) == "history/";
}

}  // namespace leaf::prefkey
