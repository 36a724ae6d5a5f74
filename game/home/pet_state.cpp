// Reading a pet's keys, its score and its bonus roll.
#include "game/home/pet_state.h"

#include <algorithm>
#include <cmath>

#include "engine/store/preference_store.h"
#include "engine/util/random.h"
#include "game/data/pet_bonus.h"
#include "game/data/pref_keys.h"
#include "game/home/CpetInfo.h"

namespace leaf {

namespace {

using KeyOf = std::string (*)(int);
// Turns one pet's stored keys into a PetState and derives its bonuses and score from that, and
// writes a fresh bonus roll back. The four bonuses travel as arrays matched by index alone, so
// this key table, upperBounds() and the low bounds in rollPetBonuses() must keep the same order.
constexpr std::array<KeyOf, kPetBonuses> kBonusKeys = {
    prefkey::attackPush, prefkey::defPush, prefkey::bloodPush, prefkey::attackspeedPush};

// One stored NaN or infinity would otherwise spread through the sum and leave petScore()
// converting it to an integer.
float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

PetState readPet(const engine::PreferenceStore& store, int32_t n) {
    PetState pet;
    pet.owned = store.getInt(prefkey::petOwned(n)) == 1;
    pet.grade = store.getInt(prefkey::petLV(n));
    for (int i = 0; i < kPetBonuses; ++i)
        pet.rolled[static_cast<size_t>(i)] = finiteOrZero(store.getFloat(kBonusKeys[i](n)));
    pet.skills = std::clamp(store.getInt(prefkey::petSkillNumber(n)), 0, kPetSkillIcons);
    return pet;
}

std::array<float, kPetBonuses> effectiveBonuses(const PetState& pet) {
    std::array<float, kPetBonuses> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = petEffectiveBonus(pet.rolled[i], pet.grade);
    return out;
}

int64_t petScore(const PetState& pet) {
    double sum = 0;
    for (float v : pet.rolled) sum += static_cast<double>(v);
    // Bonuses summing to 14.25 at grade 2 give 142.5 + 40 = 182.5, rounded to 182; three skills
    // make it 482. The rolled values count here, not the effective ones.
    const double raw = 10.0 * sum + 40.0 * (static_cast<double>(pet.grade) - 1.0);
    return static_cast<int64_t>(std::nearbyint(raw)) + 100 * static_cast<int64_t>(pet.skills);
}

std::array<float, kPetBonuses> upperBounds(const CpetInfo& record) {
    return {record.attackPushH, record.defPushH, record.bloodPushH, record.attackspeedPushH};
}

void rollPetBonuses(engine::PreferenceStore& store, engine::Random& random, const CpetInfo& record,
                    int32_t n) {
    const std::array<float, kPetBonuses> low = {record.attackPushL, record.defPushL,
                                                record.bloodPushL, record.attackspeedPushL};
    const std::array<float, kPetBonuses> high = upperBounds(record);
    // Overwrites the old bonuses in the store; flushing is left to the caller.
    for (size_t i = 0; i < low.size(); ++i)
        store.setFloat(kBonusKeys[i](n), random.rangeInclusive(low[i], high[i]));
}

}  // namespace leaf
