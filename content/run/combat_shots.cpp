// Building the shot and bird templates.
#include "content/run/combat_shots.h"

#include "content/run/combat_parts.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/combat/arrowcontrol.h"
#include "game/combat/biredattack.h"
#include "game/combat/blueattack.h"
#include "game/combat/bluebiredattack.h"
#include "game/combat/playerattackcontrol.h"

namespace content {

namespace {

// Shots are fired turned (the hero's by -180 about y and 134.12 about z, the enemy's by 134.12
// about z); their picture is turned back by this, so that it points along the flight.
constexpr engine::Vec3 kUnturn{0, 180, 134.12f};

// Puts the collider and layer on the root and the picture on a child, so the picture can be turned
// without turning the collider or the root's flight. `solid` picks between a solid and a trigger
// collider; `turned` says the root will be fired rotated.
void addShotBody(engine::GameObject& root, const ShotTuning& t, bool solid, bool turned) {
    auto& c = root.add<engine::Collider>();
    c.radius = t.radius;
    c.isTrigger = !solid;
    root.layer = t.layer;
    engine::GameObject& look = addChild(root, "look", 0, 0);
    // For the hero's shot the two half turns about y cancel, and since a half turn about y
    // reverses a z turn, the two 134.12 turns cancel as well, leaving the picture upright.
    if (turned) look.transform.localEuler = kUnturn;
    addSprite(look, t.sprite, t.pixelsPerUnit, t.order);
}

// A bird that bobs while its clip's events fire its shots.
template <class Bird>
engine::TemplateRef birdTemplate(const BirdTuning& t, const engine::AnimatorController* c,
                                 engine::TemplateRef shot) {
    // The tuning is copied into the builder, but the controller is kept as a bare pointer and so
    // must outlive the template.
    return makeTemplate(t.templateName, [t, c, shot](engine::GameObject& root) {
        root.add<Bird>().attackbox = shot;
        engine::Animator& animator = addAnimator(root, c, t.sprite);
        engine::GameObject& body = addChild(root, "Body", 0, 0);
        addSprite(body, t.sprite, t.pixelsPerUnit, t.order);
        auto& pose = root.add<UnitPose>();
        pose.body = body.handle();
        // The default state is given the Move role so that the bird bobs in it; without a
        // controller there is no state to name, and the clips are left alone.
        if (animator.controller) pose.clips = {{animator.controller->defaultState, PoseRole::Move}};
    });
}

}  // namespace

engine::TemplateRef heroShotTemplate(const ShotTuning& t) {
    return makeTemplate(t.templateName, [t](engine::GameObject& root) {
        root.add<leaf::playerattackcontrol>().Speed = t.speed;
        addShotBody(root, t, false, true);
    });
}

engine::TemplateRef enemyArrowTemplate(const ShotTuning& t) {
    return makeTemplate(t.templateName, [t](engine::GameObject& root) {
        root.add<leaf::arrowcontrol>().Speed = t.speed;
        addShotBody(root, t, false, true);
    });
}

engine::TemplateRef redBirdTemplate(const BirdTuning& t, const engine::AnimatorController* c) {
    // The shot's template comes first because the bird's builder captures it and hands it to each
    // bird as `attackbox`.
    engine::TemplateRef shot =
        makeTemplate(t.shot.templateName, [s = t.shot](engine::GameObject& root) {
            root.add<leaf::playerattackcontrol>().Speed = s.speed;
            addShotBody(root, s, true, false);
        });
    return birdTemplate<leaf::biredattack>(t, c, shot);
}

engine::TemplateRef blueBirdTemplate(const BirdTuning& t, const engine::AnimatorController* c) {
    engine::TemplateRef shot =
        makeTemplate(t.shot.templateName, [s = t.shot](engine::GameObject& root) {
            root.add<leaf::blueattack>().Speed = s.speed;
            // Solid, and not turned back, since this shot's picture needs no correction.
            addShotBody(root, s, true, false);
        });
    return birdTemplate<leaf::bluebiredattack>(t, c, shot);
}

}  // namespace content
