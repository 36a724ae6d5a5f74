// The companion birds' rules shared by the birds, their shots and the run: which skill each
// bird belongs to, what a shot deals, the attack-speed cap, and the birds of a restored run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/util/math.h"
#include "game/data/SkillItem.h"
#include "game/data/playerParameter.h"

namespace engine {
class World;
}

namespace leaf {

// Positions of the birds' skills in the hero's skill list.
inline constexpr size_t kRedBirdSkill = 33;
inline constexpr size_t kBlueBirdSkill = 34;

// Where a restored run places its birds.
inline constexpr engine::Vec3 kRedBirdRestoreAt{-2.05f, -0.44f, 0};
inline constexpr engine::Vec3 kBlueBirdRestoreAt{-2.05f, 0.1303836f, 0};

// The bird attack speed above which every point turns into bird damage instead.
inline constexpr int32_t kBirdAttackSpeedCap = 500;

// The level of skill `index`, 0 when the list is too short to hold it.
int32_t skillLevel(const std::vector<SkillItem>& skills, size_t index);

// One shot of a bird whose skill is at `level`: callattackadd + perLevel for the first level
// and perLevel more for each further one; saturated to 32 bits.
int32_t birdShotDamage(int32_t callattackadd, int32_t perLevel, int32_t level);

// Each point of callattackspeed above the cap becomes 50 callattackadd, and the speed is set
// to the cap.
void capBirdAttackSpeed(playerParameter& hero);

// Animation speed of what the bird attack speed hastens: callattackspeed / 100 (whole
// hundreds) plus the run's speed factor.
float birdHaste(const playerParameter& hero, float factor);

struct CompanionBirds {
    engine::ObjectHandle red;
    engine::ObjectHandle blue;
};

// The birds of a restored run: a red bird when the skill at position 33 has a level, a blue
// bird when the one at 34 has. Each derives its damage from its own skill's level, so a bird
// picked several times comes back as strong as it was. A missing template spawns nothing.
CompanionBirds spawnCompanionBirds(engine::World& world, const std::vector<SkillItem>& skills,
                                   const engine::TemplateRef& red, const engine::TemplateRef& blue);

}  // namespace leaf
