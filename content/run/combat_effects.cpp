// Building the templates of the floating number, the lightning and the chests.
#include "content/run/combat_effects.h"

#include "content/run/combat_fade.h"
#include "content/run/combat_parts.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/floating_number.h"
#include "game/loot/BossBox.h"
#include "game/run/ScarecrowMove.h"

namespace content {

namespace {

// Turns tuning values into object templates for the floating number, the particle bursts and the
// two kinds of chest. Each template function hands a build routine to makeTemplate, which only
// stores it, so the routine works later on whatever root it is given. The root carries the
// behaviour, and the picture or text hangs on a raised child.
constexpr int kNumbersApart = 2;  // floating numbers keep apart from one another

void addChest(engine::GameObject& root, const ChestTuning& t) {
    // Only the picture is raised; the collider goes on the root, so a touch is measured from the
    // root and not from the drawn image.
    engine::GameObject& look = addChild(root, "look", 0, t.raise);
    addSprite(look, t.sprite, t.pixelsPerUnit, t.order);
    root.add<engine::Collider>().radius = t.radius;
}

}  // namespace

engine::TemplateRef floatNumberTemplate(const FloatTuning& t) {
    // The build runs after this function has returned, so the tuning is captured by value. A
    // captured reference could dangle, and later changes to the caller's tuning do not reach the
    // template.
    return makeTemplate(t.templateName, [t](engine::GameObject& root) {
        auto& fade = root.add<FadeAway>();
        fade.life = t.life;
        fade.rise = t.rise;
        fade.missColor = t.missColor;
        auto& looks = root.add<leaf::NumberLooks>();
        looks.hurt = t.color;
        looks.hit = t.hitColor;
        looks.crit = t.critColor;
        looks.heal = t.healColor;
        looks.critScale = t.critScale;
        // This has to stay the first child, where users of the template look for the text.
        // FadeAway moves the root, and the text rises with it.
        engine::GameObject& text = addChild(root, "Text", 0, t.raise);
        auto& label = text.add<engine::WorldText>();
        label.size = t.size;
        label.color = t.color;
        label.order = t.order;
        label.outline = true;
        label.keepApart = kNumbersApart;
    });
}

engine::TemplateRef burstTemplate(const EffectTuning& t) {
    return makeTemplate(t.templateName, [t](engine::GameObject& root) {
        // Only life is set, so rise keeps its default of 0 and the burst fades in place.
        root.add<FadeAway>().life = t.life;
        engine::GameObject& look = addChild(root, "look", 0, t.raise);
        addSprite(look, t.sprite, t.pixelsPerUnit, t.order);
        // FadeAway gathers sprites and particle effects alike, so the two on this object fade
        // together.
        auto& burst = look.add<engine::ParticleEffect>();
        burst.startColor = t.color;
        burst.radius = t.radius;
        burst.count = t.count;
        burst.order = t.order;
    });
}

engine::TemplateRef droppedChestTemplate(const ChestTuning& t) {
    return makeTemplate(t.templateName, [t](engine::GameObject& root) {
        root.add<leaf::ScarecrowMove>().chaseSpeed = t.speed;
        addChest(root, t);
    });
}

engine::TemplateRef bossChestTemplate(const ChestTuning& t) {
    return makeTemplate(t.templateName, [t](engine::GameObject& root) {
        root.add<leaf::BossBox>().chaseSpeed = t.speed;
        addChest(root, t);
    });
}

}  // namespace content
