// Building the run scene's templates from the designer's numbers.
#include "content/run/templates.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"

namespace content {

namespace {

constexpr const char* kEnemyTag = "empty";

void addLook(engine::GameObject& obj, const Look& look) {
    auto& sprite = obj.add<engine::SpriteRenderer>();
    sprite.sprite = look.sprite;
    sprite.pixelsPerUnit = look.pixelsPerUnit;
    sprite.order = look.order;
}

void addBody(engine::GameObject& root, const UnitTuning& unit) {
    root.tag = kEnemyTag;
    root.layer = unit.layer;
    root.add<engine::Collider>().radius = unit.colliderRadius;
}

// The record's designer values; the wave sets attack and health again from the level.
void fillRecord(leaf::Parameter& p, const UnitTuning& unit, engine::GameObject& attackPoint) {
    p.attack = unit.attack;
    p.health = unit.health;
    p.maxhealth = unit.health;
    p.chaseSpeed = unit.chaseSpeed;
    p.targetLayer = unit.targetLayer;
    p.attackArea = unit.attackArea;
    p.attackpoint = attackPoint.handle();
}

engine::GameObject& addAttackPoint(engine::GameObject& parent, const UnitTuning& unit) {
    engine::GameObject& point = parent.world().create("attackpoint", &parent);
    point.transform.localPosition = {unit.attackPoint.x, unit.attackPoint.y, 0};
    return point;
}

}  // namespace

engine::TemplateRef enemyTemplate(const UnitTuning& unit) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = unit.templateName;
    tpl->build = [unit](engine::GameObject& root) {
        addBody(root, unit);
        engine::GameObject& body = root.world().create("UnitRoot", &root);
        body.tag = kEnemyTag;
        addLook(body, unit.look);
        auto& machine = body.add<leaf::FSM>();
        fillRecord(machine.parameter, unit, addAttackPoint(body, unit));
    };
    return tpl;
}

engine::TemplateRef bossTemplate(const UnitTuning& unit) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = unit.templateName;
    tpl->build = [unit](engine::GameObject& root) {
        addBody(root, unit);
        addLook(root, unit.look);
        auto& machine = root.add<leaf::BossFSM>();
        fillRecord(machine.parameter, unit, addAttackPoint(root, unit));
    };
    return tpl;
}

engine::TemplateRef propTemplate(const PropTuning& prop) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = prop.templateName;
    tpl->build = [look = prop.look](engine::GameObject& root) { addLook(root, look); };
    return tpl;
}

}  // namespace content
