// Building the road templates from the designer's numbers.
#include "content/run/road_templates.h"

#include <memory>

#include "content/run/road_drift.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/ScarecrowMove.h"
#include "game/run/shopcontrol.h"

namespace content {

namespace {

// A template whose root shows the prop's sprite, with `more` adding its behaviour.
template <class Build>
engine::TemplateRef roadTemplate(const PropTuning& prop, Build more) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = prop.templateName;
    // Captures copies of the look, the offset and the extra step, because the build runs later,
    // for each object made, when the tuning entry may no longer exist.
    tpl->build = [look = prop.look, x = prop.pictureX, more](engine::GameObject& root) {
        engine::GameObject* holder = &root;
        // With a tuned offset the sprite goes on a shifted child, so the picture moves while the
        // root's position and trigger stay put.
        if (x) {
            holder = &root.world().create("picture", &root);
            holder->transform.localPosition.x = *x;
        }
        auto& sprite = holder->add<engine::SpriteRenderer>();
        sprite.sprite = look.sprite;
        sprite.pixelsPerUnit = look.pixelsPerUnit;
        sprite.order = look.order;
        // Works on the root even when the sprite sits on the child, so movement carries both
        // along.
        more(root);
    };
    return tpl;
}

void addTrigger(engine::GameObject& root, float radius) {
    auto& trigger = root.add<engine::Collider>();
    trigger.radius = radius;
    trigger.isTrigger = true;
}

}  // namespace

engine::TemplateRef carrierTemplate(const PropTuning& prop, float radius) {
    // Speed and radius are captured by value for the same reason as the look in roadTemplate.
    return roadTemplate(prop, [speed = prop.speed, radius](engine::GameObject& root) {
        root.add<leaf::ScarecrowMove>().chaseSpeed = speed;
        addTrigger(root, radius);
    });
}

engine::TemplateRef campfireTemplate(const PropTuning& prop) {
    return roadTemplate(prop, [speed = prop.speed](engine::GameObject& root) {
        root.add<RoadDrift>().speed = speed;
    });
}

engine::TemplateRef shopTemplate(const PropTuning& prop, float radius) {
    return roadTemplate(prop, [speed = prop.speed, radius](engine::GameObject& root) {
        root.add<leaf::shopcontrol>().Speed = speed;
        // The shopkeeper is made with radius 0 and so gets no collider here, while the stall
        // passes its tuned radius.
        if (radius > 0) addTrigger(root, radius);
    });
}

}  // namespace content
