// What the store holds of one pet, read safely, and the rules every pet page shares: the bonus
// roll and the score.
#pragma once

#include <array>
#include <cstdint>

namespace engine {
class PreferenceStore;
class Random;
}  // namespace engine

namespace leaf {

struct CpetInfo;

// The four bonuses in page order: attack, defence, health, attack speed.
inline constexpr int kPetBonuses = 4;

struct PetState {
    bool owned = false;
    int32_t grade = 0;                      // as stored; 0 when missing
    std::array<float, kPetBonuses> rolled;  // stored percentages; non-numbers read as 0
    int32_t skills = 0;                     // the stored count, kept within 0 and 8
};

PetState readPet(const engine::PreferenceStore& store, int32_t n);

// The bonuses as the pages and the run use them.
std::array<float, kPetBonuses> effectiveBonuses(const PetState& pet);

// 10 x (sum of the stored bonuses) + 40 x (grade - 1), rounded half to even, plus 100 a skill.
int64_t petScore(const PetState& pet);

// The upper bounds of the record's four intervals, in page order.
std::array<float, kPetBonuses> upperBounds(const CpetInfo& record);

// Draws the four bonuses from the record's closed intervals and stores them for pet n.
void rollPetBonuses(engine::PreferenceStore& store, engine::Random& random, const CpetInfo& record,
                    int32_t n);

}  // namespace leaf
