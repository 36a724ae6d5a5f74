// Building the world's combat kit once and keeping it with the world.
#include "content/run/combat_kit.h"

#include "content/run/combat_animations.h"
#include "content/run/combat_effects.h"
#include "content/run/combat_shots.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

namespace {

// Builds the combat kit on the first request and afterwards hands out the same one from a holder
// object found by name. buildKit loads the tuning and the animations, checks one against the other
// and then makes the templates; combatKit stores the result on an object that survives scene
// loads.
constexpr const char* kKitObject = "CombatKit";

// Holds the kit on an object kept across scene loads.
class KitHolder : public engine::Component {
public:
    std::shared_ptr<const CombatKit> kit;
};

std::shared_ptr<const CombatKit> buildKit(engine::World& world) {
    auto kit = std::make_shared<CombatKit>();
    kit->tuning = loadTuning(world.resources());
    kit->animations = std::make_shared<const engine::AnimationLibrary>(
        engine::AnimationLibrary::load(world.resources(), kAnimationsFile));
    // This must come before the templates: it throws when a bird's controller is absent, so the
    // controller() lookups below do not yield null.
    requireAnimations(*kit->animations, *kit->tuning);
    const CombatTuning& c = kit->tuning->combat;
    kit->floatpoint = floatNumberTemplate(c.floatNumber);
    kit->lightning = burstTemplate(c.lightning);
    kit->spark = burstTemplate(c.spark);
    kit->chest = droppedChestTemplate(c.chest);
    kit->bossChest = bossChestTemplate(c.bossChest);
    kit->enemyArrow = enemyArrowTemplate(c.enemyArrow);
    kit->arrow = heroShotTemplate(c.arrow);
    kit->arrow2 = heroShotTemplate(c.arrow2);
    kit->arrow3 = heroShotTemplate(c.arrow3);
    kit->redBird = redBirdTemplate(c.redBird, kit->controller(c.redBird.controller));
    kit->blueBird = blueBirdTemplate(c.blueBird, kit->controller(c.blueBird.controller));
    return kit;
}

}  // namespace

const engine::AnimatorController* CombatKit::controller(std::string_view name) const {
    return animations ? animations->find(name) : nullptr;
}

const CombatKit& combatKit(engine::World& world) {
    if (engine::GameObject* kept = world.find(kKitObject))
        if (KitHolder* holder = kept->get<KitHolder>()) return *holder->kit;
    // Built before the holder object is created, so a throw leaves no empty holder behind and the
    // next call tries again.
    std::shared_ptr<const CombatKit> kit = buildKit(world);
    engine::GameObject& obj = world.create(kKitObject);
    world.keepOnLoad(obj);
    // The holder shares ownership, which keeps the returned reference valid once the local pointer
    // is gone.
    obj.add<KitHolder>().kit = kit;
    return *kit;
}

}  // namespace content
