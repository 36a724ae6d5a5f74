// The ground strip's picture choice and its scroll.
#include "game/run/ground_control.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"

namespace leaf {

void ground_control::awake() {
    getcomponent();
}

void ground_control::getcomponent() {
    render = gameObject().ref<engine::SpriteRenderer>();
}

void ground_control::start() {
    const int32_t trouble = world().store().getInt(prefkey::trouble);
    const size_t index = trouble == 1 ? 0 : trouble == 2 ? 1 : 2;
    engine::SpriteRenderer* r = render.get();
    if (r && index < maps.size()) r->sprite = maps[index];
}

void ground_control::update() {
    roll();
}

void ground_control::roll() {
    engine::SpriteRenderer* r = render.get();
    if (!r || !hero_.walking()) return;
    // The picture repeats every texture width, so wrapping changes nothing on screen; it keeps
    // the offset small, where a float still has the precision a smooth scroll needs after hours.
    r->uvOffsetX = std::fmod(r->uvOffsetX + speed * world().time().deltaTime, 1.0f);
}

}  // namespace leaf
