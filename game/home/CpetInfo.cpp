// The pet catalogue: its offers and the checks of the designer's file.
#include "game/home/CpetInfo.h"

#include <array>
#include <cmath>

#include "engine/core/resources.h"
#include "engine/json/data_error.h"
#include "game/combat/stat_format.h"
#include "game/data/pref_keys.h"

namespace leaf {

namespace {

// Holds the price and skill slots of each pet and tests the designer's catalogue against them.
// Both loadPetInfo and checkPetInfo load the same asset and pass it to check, which gathers
// problems in pet order; the first throws the foremost one, the second returns them all as text.
// Row n - 1 belongs to pet n, so pet 6 costs 2 stones and rolls 6 slots. A slot number above
// kPetSkillIcons would leave no skill count that check accepts.
constexpr std::array<PetOffer, prefkey::kPetCount> kOffers{{
    {1, 7},
    {1, 7},
    {1, 7},
    {1, 7},
    {2, 8},
    {2, 6},
    {3, 7},
    {3, 7},
    {4, 8},
    {4, 8},
    {4, 8},
    {5, 8},
}};

using Problems = std::vector<engine::DataError>;

// Equal bounds pass. The high bound needs no sign test of its own, because it may not lie below a
// low bound that is at least 0.
void checkBounds(const std::string& file, const std::string& at, const char* low, const char* high,
                 float lo, float hi, Problems& out) {
    // A high bound that is not finite is also reported under the low bound's name.
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo < 0)
        out.emplace_back(file, at + low, "expected a finite percentage of 0 or more");
    else if (lo > hi)
        out.emplace_back(file, at + high,
                         "expected at least " + std::string(low + 1) + " (" + floatText(lo) +
                             "), found " + floatText(hi));
}

// Collects problems instead of stopping at the first, so that one pass can report the whole
// catalogue.
Problems check(const petinfoTable& t, const std::string& file) {
    Problems out;
    if (t.pets.size() != static_cast<size_t>(prefkey::kPetCount)) {
        out.emplace_back(file, "/pets",
                         "expected exactly " + std::to_string(prefkey::kPetCount) +
                             " pets, found " + std::to_string(t.pets.size()));
        // With a wrong number of pets the loop could index past the end of kOffers, so nothing
        // further is checked.
        return out;
    }
    for (size_t i = 0; i < t.pets.size(); ++i) {
        const CpetInfo& c = t.pets[i];
        const std::string at = "/pets/" + std::to_string(i);
        if (c.icon.empty()) out.emplace_back(file, at + "/icon", "expected a sprite name");
        if (c.pingfen.empty()) out.emplace_back(file, at + "/pingfen", "expected a grade text");
        checkBounds(file, at, "/attackPushL", "/attackPushH", c.attackPushL, c.attackPushH, out);
        checkBounds(file, at, "/defPushL", "/defPushH", c.defPushL, c.defPushH, out);
        checkBounds(file, at, "/bloodPushL", "/bloodPushH", c.bloodPushL, c.bloodPushH, out);
        checkBounds(file, at, "/attackspeedPushL", "/attackspeedPushH", c.attackspeedPushL,
                    c.attackspeedPushH, out);
        // A granted skill k shows icon k, so every slot the purchase rolls needs one.
        const auto slots = static_cast<size_t>(kOffers[i].slots);
        // Pet 1 rolls 7 slots, so it passes with 7 or 8 icons; pet 5 rolls 8 and needs exactly 8.
        if (c.skills.size() < slots || c.skills.size() > static_cast<size_t>(kPetSkillIcons))
            out.emplace_back(file, at + "/skills",
                             "expected " + std::to_string(slots) + " to " +
                                 std::to_string(kPetSkillIcons) + " skill icons, found " +
                                 std::to_string(c.skills.size()));
        for (size_t k = 0; k < c.skills.size(); ++k)
            if (c.skills[k].empty())
                out.emplace_back(file, at + "/skills/" + std::to_string(k),
                                 "expected a sprite name");
    }
    return out;
}

}  // namespace

PetOffer petOffer(int32_t n) {
    // A number that names no pet gives an offer of 0 stones and 0 slots, so petPriceLabel shows a
    // price of 0 for it.
    if (n < 1 || n > prefkey::kPetCount) return {};
    return kOffers[static_cast<size_t>(n - 1)];
}

std::string petPriceLabel(int32_t n) {
    return std::to_string(petOffer(n).stones) + "石头";
}

std::shared_ptr<const petinfoTable> loadPetInfo(engine::Resources& resources) {
    auto table = resources.load<petinfoTable>(kPetInfoAsset);
    Problems problems = check(*table, engine::Resources::fileName(kPetInfoAsset));
    if (!problems.empty()) throw problems.front();
    return table;
}

std::vector<std::string> checkPetInfo(engine::Resources& resources) {
    std::vector<std::string> out;
    try {
        auto table = resources.load<petinfoTable>(kPetInfoAsset);
        for (const auto& p : check(*table, engine::Resources::fileName(kPetInfoAsset)))
            out.push_back(p.what());
    } catch (const engine::DataError& e) {
        // A file that fails to load with a DataError becomes a single message, so the caller gets
        // a list in that case too.
        out.push_back(e.what());
    }
    return out;
}

}  // namespace leaf
