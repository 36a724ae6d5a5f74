// The run talent draw page: three offers as buttons, the redraw button, and the corner that shows
// the chosen talent for the rest of the run.
#pragma once

#include "engine/core/handle.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// The first offer's button, for players that press it through the pointer.
inline constexpr const char* kFirstOfferPath = "Canvas/tianfu/Talentbox/skill1";

// Builds the shown page "tianfu" under the canvas, carrying the talent draw, whose pick starts the
// run controller on `runControl`. The redraw button is there only when an advert bridge is.
engine::GameObject& buildTalentPage(engine::World& world, engine::GameObject& canvas,
                                    engine::ObjectHandle runControl);

}  // namespace content
