// How the hero side's shots fly, and the band of the screen outside which shots are removed.
#pragma once

namespace engine {
class GameObject;
}

namespace leaf {

// The hero stands on the left and fires right; enemy arrows fly left through the hero.
inline constexpr float kRightEdge = 3.0f;  // everything at x >= this is removed
inline constexpr float kLeftEdge = -3.3f;  // enemy arrows at x <= this are removed

// Destroys `obj` once its x has reached the right edge; returns whether it did.
bool removedAtRightEdge(engine::GameObject& obj);

// One frame of a hero-side projectile: a bounded step of speed x factor x dt (four times that
// past x = 0) toward a point 8 on x and 0.35 above itself, so that it climbs slightly, then the
// right-edge removal. Returns whether the shot is gone.
bool flyHeroShot(engine::GameObject& shot, float speed, float factor, float dt);

}  // namespace leaf
