// The companion birds' shared rules and the birds of a restored run.
#include "game/combat/birds.h"

#include "engine/core/world.h"

namespace leaf {

namespace {
constexpr int64_t kDamagePerSpeedPoint = 50;

engine::ObjectHandle spawnIfLevelled(engine::World& world, const std::vector<SkillItem>& skills,
                                     size_t skill, const engine::TemplateRef& bird,
                                     engine::Vec3 at) {
    // A skill without a level or an empty template gives an empty handle, which the caller stores
    // as no bird.
    if (skillLevel(skills, skill) <= 0 || !bird) return {};
    return world.instantiate(bird, at).handle();
}
}  // namespace

int32_t skillLevel(const std::vector<SkillItem>& skills, size_t index) {
    return index < skills.size() ? skills[index].skillLV : 0;
}

int32_t birdShotDamage(int32_t callattackadd, int32_t perLevel, int32_t level) {
    // Widened before multiplying, so the product cannot overflow. With callattackadd 200, perLevel
    // 1000 and level 3 this is 2000, and the shot deals 3200; at level 0 it is -1000 and cancels
    // the first level's share.
    int64_t further = static_cast<int64_t>(perLevel) * (static_cast<int64_t>(level) - 1);
    return engine::clamp32(engine::satAdd(static_cast<int64_t>(callattackadd) + perLevel, further));
}

void capBirdAttackSpeed(playerParameter& hero) {
    if (hero.callattackspeed <= kBirdAttackSpeedCap) return;
    // A speed of 520 gives 26000 - 25000 = 1000 extra damage.
    int64_t bonus = static_cast<int64_t>(hero.callattackspeed) * kDamagePerSpeedPoint -
                    kBirdAttackSpeedCap * kDamagePerSpeedPoint;
    hero.callattackadd = engine::clamp32(engine::satAdd(hero.callattackadd, bonus));
    // Lowering the speed makes the next call return at the check above; blue shots call this on
    // every tick, and the bonus would otherwise be added each time.
    hero.callattackspeed = kBirdAttackSpeedCap;
}

float birdHaste(const playerParameter& hero, float factor) {
    // The integer division comes before the cast: speed 250 with factor 1 gives 3, not 3.5.
    return static_cast<float>(hero.callattackspeed / 100) + factor;
}

CompanionBirds spawnCompanionBirds(engine::World& world, const std::vector<SkillItem>& skills,
                                   const engine::TemplateRef& red,
                                   const engine::TemplateRef& blue) {
    CompanionBirds birds;
    birds.red = spawnIfLevelled(world, skills, kRedBirdSkill, red, kRedBirdRestoreAt);
    birds.blue = spawnIfLevelled(world, skills, kBlueBirdSkill, blue, kBlueBirdRestoreAt);
    return birds;
}

}  // namespace leaf
