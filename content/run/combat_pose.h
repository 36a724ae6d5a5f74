// Motion for fighters drawn as single pictures: from what their animator plays, a bob while they
// stand or move, a lunge and a weapon swing that peak at the attack clip's first event, and a
// fall and fade when they die; a flash when they are hurt and a tint while they are frozen.
// The animator shows its frames on a hidden sprite of its own object, and the pose copies them
// onto the moving picture, so that clip frames and poses work together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/tuning/combat_tuning.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

namespace leaf {
class UnitMachine;
class playerFSM;
}  // namespace leaf

namespace content {

enum class PoseRole { Stand, Move, Strike, Fall };

struct PoseClip {
    std::string clip;
    PoseRole role;
};

class UnitPose : public engine::Behaviour {
public:
    // Moved, turned and tinted. The weapon hangs below it, so a strike lands where it is drawn.
    engine::ObjectHandle body;
    engine::ObjectHandle swing;   // the joint the weapon turns about; may be empty
    engine::ObjectHandle frozen;  // while this is shown the body wears the frozen tint
    float facing = 1;             // +1 when forward is +x in the unit's own frame
    PoseTuning tuning;
    std::vector<PoseClip> clips;  // clips not listed stand

    void start() override;
    void update() override;

private:
    struct Drawn {
        engine::ObjectHandle owner;
        engine::SpriteRenderer* sprite;
        engine::Color base;
    };
    struct Offset {
        float x = 0, y = 0, turn = 0, swing = 0, alpha = 1;
    };

    void gatherDrawn(engine::GameObject& obj);
    void enterClip(const engine::Animator& animator, const std::string& name);
    Offset offsetAt(float t) const;
    int64_t health() const;
    void copyFrame();
    void paint(float alpha);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::SpriteRenderer> frames_;  // the hidden sprite the animator writes
    engine::Ref<engine::CharacterUnit> unit_;     // a layered body takes the frame as its base
    engine::Ref<leaf::UnitMachine> machine_;
    engine::Ref<leaf::playerFSM> hero_;
    std::vector<Drawn> drawn_;  // the body's own sprite first, when it has one
    bool bodySprite_ = false;
    engine::Vec3 bodyBase_, bodyTurn_;
    float swingBase_ = 0;

    std::string clip_;
    PoseRole role_ = PoseRole::Stand;
    float peak_ = 0.5f;
    bool loop_ = true;
    int64_t lastHealth_ = 0;
    float flashLeft_ = 0;
};

}  // namespace content
