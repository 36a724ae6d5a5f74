// The scenery behind the title and the hub: the hills and the road of the run, seen from a
// camera set for the page, with the hero standing on the road in the outfit the run starts with.
#pragma once

#include <string>

#include "content/tuning/tuning.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct BackdropView {
    float cameraY = 0;     // world height of the canvas centre
    float heroX = 0;       // where the hero stands on the road
    float heroScale = 1;   // pages show the hero larger than the run does
    std::string heroName;  // the scene object carrying the layered picture
};

// Returns the hero's object, whose CharacterUnit holds the outfit.
engine::GameObject& buildHomeBackdrop(engine::World& world, const RunTuning& tuning,
                                      const BackdropView& view);

}  // namespace content
