// The hero of the run scene: the object "3" whose child "UnitRoot" carries the hero's state
// machine, the run save, the animator and the hero's trigger, with its layered picture, the
// weapon in its hand, its reach point, level tag, health bar and pet.
#pragma once

#include "content/run/run_ui.h"
#include "content/tuning/tuning.h"
#include "game/data/SkillItem.h"

namespace engine {
class CharacterUnit;
class GameObject;
class World;
}  // namespace engine

namespace content {

// Gives a layered character the hero's default look from tuning: body, clothing, hair, and the
// hand slot left empty because the held weapon is a sprite of its own.
void dressDefaultHero(engine::CharacterUnit& unit, const HeroTuning& t);

// Throws engine::DataError when tuning.json or animations.json cannot be read.
engine::GameObject& buildHero(engine::World& world, const RunTuning& tuning,
                              const leaf::shopitemManager& skills, const RunUi& ui);

}  // namespace content
