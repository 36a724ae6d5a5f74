// Drawing the render components of one object at a placement on the canvas; the world painter
// places them by the camera, the UI painter by their rectangles.
#pragma once

#include <cstdint>

#include "engine/render/sprite_renderer.h"
#include "frontend/painter.h"
#include "frontend/world_transform.h"

namespace frontend {

// Centred on the placement; one sprite pixel is 1 / pixelsPerUnit world units.
void drawSprite(Painter& p, const engine::SpriteRenderer& s, const Placement& at);
// The layers stand on the placement point (the feet): body, clothing, hair, then the items at the
// places their slots hold (the weapon in the hand, the helmet on the head).
void drawCharacter(Painter& p, const engine::CharacterUnit& c, const Placement& at);
// How a world text is set: its size on screen, bold, with its rim or shadow.
TextBox worldTextStyle(const engine::WorldText& t, const Placement& at);
void drawWorldText(Painter& p, const engine::WorldText& t, const Placement& at);
// Dots drifting out from the centre and fading from the start colour; `time` moves them and
// `seed` keeps two effects from moving in step.
void drawParticles(Painter& p, const engine::ParticleEffect& e, const Placement& at, double time,
                   uint64_t seed);

}  // namespace frontend
