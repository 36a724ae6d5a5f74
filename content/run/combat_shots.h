// The templates of what flies in a fight: the hero's shots, the enemy arrow, and the two
// companion birds with their shots.
//
// A hero shot and the enemy arrow carry trigger colliders: a trigger contact is the hit of the
// one who fired them. The birds' shots carry solid colliders, since a solid contact is what deals
// a bird's own damage; an enemy's solid body is what they meet.
#pragma once

#include "content/tuning/combat_tuning.h"
#include "engine/animation/animator.h"
#include "engine/core/object_template.h"

namespace content {

// A hero projectile (playerattackcontrol), fired turned to fly right.
engine::TemplateRef heroShotTemplate(const ShotTuning& tuning);

// The enemy arrow (arrowcontrol), fired turned to fly left.
engine::TemplateRef enemyArrowTemplate(const ShotTuning& tuning);

// The red bird (biredattack) and its shot (playerattackcontrol, solid).
engine::TemplateRef redBirdTemplate(const BirdTuning& tuning, const engine::AnimatorController* c);

// The blue bird (bluebiredattack) and its shot (blueattack, solid).
engine::TemplateRef blueBirdTemplate(const BirdTuning& tuning, const engine::AnimatorController* c);

}  // namespace content
