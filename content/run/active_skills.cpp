// Building the looks of the active skills and reaching what the first one's particles cover.
#include "content/run/active_skills.h"

#include <algorithm>

#include "content/run/combat_effects.h"
#include "content/run/combat_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/combat/lizipengzhuang.h"

namespace content {

namespace {

// The bursts are drawn over the units (order 70 and up) and fade within about a second.
EffectTuning look(const char* name, const char* sprite, float pixelsPerUnit, float raise,
                  engine::Color color, float radius, int32_t count, float life) {
    EffectTuning t;
    t.templateName = name;
    t.sprite = sprite;
    t.pixelsPerUnit = pixelsPerUnit;
    t.raise = raise;
    t.color = color;
    t.radius = radius;
    t.count = count;
    t.life = life;
    t.order = 72;
    return t;
}

constexpr float kFlameReach = 1.4f;

}  // namespace

void ParticleReach::update() {
    engine::GameObject& self = gameObject();
    for (engine::GameObject* other :
         world().system<engine::PhysicsWorld>().overlapCircleAll(self.position(), radius, mask)) {
        if (self.destroyed()) return;
        if (std::find(reached_.begin(), reached_.end(), other->handle()) != reached_.end())
            continue;
        reached_.push_back(other->handle());
        self.forEachComponent([&](engine::Component& c) {
            if (auto* b = dynamic_cast<engine::Behaviour*>(&c); b && b->enabled)
                b->onParticleCollision(*other);
        });
    }
}

ActiveSkillLooks activeSkillLooks(engine::LayerMask enemies) {
    ActiveSkillLooks looks;
    // The striking part is a child of its own: it is spent on its first enemy while the flame
    // burns on.
    engine::TemplateRef flame =
        burstTemplate(look("skill1", "fire", 11.25f, 0.45f, {1, 0.55f, 0.2f, 1}, 1.2f, 26, 0.8f));
    looks.skill1 = makeTemplate("skill1", [flame, enemies](engine::GameObject& root) {
        flame->build(root);
        engine::GameObject& strike = addChild(root, "particles", 0, 0);
        strike.add<leaf::lizipengzhuang>();
        auto& reach = strike.add<ParticleReach>();
        reach.radius = kFlameReach;
        reach.mask = enemies;
    });
    looks.skill2 =
        burstTemplate(look("skill2", "fx_heal", 20, 0.6f, {0.45f, 1, 0.5f, 1}, 0.7f, 16, 0.9f));
    looks.skill4 = burstTemplate(
        look("skill4", "ui_attack", 18.75f, 0.6f, {1, 0.35f, 0.25f, 1}, 0.8f, 18, 1.0f));
    looks.skill5 = burstTemplate(
        look("skill5", "fx_freeze", 5.625f, 0, {0.6f, 0.85f, 1, 0.9f}, 3.0f, 40, 1.2f));
    return looks;
}

}  // namespace content
