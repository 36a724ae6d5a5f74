// Rising, fading and removing a fight's short-lived pictures and texts.
#include "content/run/combat_fade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

// Records the colours of the sprites, particle effects and texts in the object's tree once,
// schedules the removal, then lifts the object and lowers those alphas frame by frame. Texts and
// colours must be set before start() runs, and children added later do not fade.
void FadeAway::start() {
    gather(gameObject());
    world().destroy(gameObject(), life);
}

void FadeAway::gather(engine::GameObject& obj) {
    obj.forEachComponent([&](engine::Component& c) {
        engine::Color* color = nullptr;
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(&c)) color = &s->color;
        if (auto* p = dynamic_cast<engine::ParticleEffect*>(&c)) color = &p->startColor;
        if (auto* t = dynamic_cast<engine::WorldText*>(&c)) {
            // Recoloured before the push below, so the miss colour is the one that fades.
            if (missColor && t->text == "miss") t->color = *missColor;
            color = &t->color;
        }
        if (!color) return;
        faded_.push_back({obj.handle(), color, *color});
    });
    for (engine::ObjectHandle h : obj.children())
        if (engine::GameObject* child = h.get()) gather(*child);
}

void FadeAway::update() {
    float dt = world().time().deltaTime;
    age_ += dt;
    gameObject().transform.localPosition.y += rise * dt;
    // With life 0.5 and age 0.125 this is 0.75; a life of zero or less skips the division and
    // keeps full alpha.
    float left = life > 0 ? std::clamp(1 - age_ / life, 0.0f, 1.0f) : 1.0f;
    for (const Faded& f : faded_)
        if (f.owner) f.color->a = f.base.a * left;
}

}  // namespace content
