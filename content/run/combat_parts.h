// The pieces every fighter template is built from: pictures, the hidden sprite the animator
// writes its frames to, the level tag and health bar over the head, the frozen look and the pose.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/run/combat_pose.h"
#include "content/tuning/combat_tuning.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite_renderer.h"

namespace content {

engine::TemplateRef makeTemplate(std::string name, std::function<void(engine::GameObject&)> build);

engine::SpriteRenderer& addSprite(engine::GameObject& obj, const std::string& sprite,
                                  float pixelsPerUnit, int order);

// An empty child at a local point.
engine::GameObject& addChild(engine::GameObject& parent, std::string name, float x, float y);

// The animator with its controller (none leaves it still) and the hidden sprite it shows its
// frames on; `firstFrame` is what that sprite holds before the first frame is shown.
engine::Animator& addAnimator(engine::GameObject& unit, const engine::AnimatorController* c,
                              const std::string& firstFrame);

struct Overhead {
    engine::ObjectHandle level;  // the world text of the level tag
    engine::ObjectHandle bar;    // the health bar, shrunk from its left end by its x scale
};

// The level tag and the health bar at height `y` over the unit. A unit turned about y would
// mirror them, so `unmirror` turns them back.
Overhead addOverhead(engine::GameObject& unit, float y, const TextTuning& text,
                     const BarTuning& bar, bool unmirror);

// The frozen look: the inactive child "bing" that the freeze shows.
engine::GameObject& addFrozenLook(engine::GameObject& unit, const EffectTuning& look);

// The clips of a unit whose machine plays idle, run, attack and death under these names.
std::vector<PoseClip> unitClips(std::string_view idle, std::string_view run,
                                std::string_view attack, std::string_view death);

}  // namespace content
