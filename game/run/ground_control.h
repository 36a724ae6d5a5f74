// A scrolling ground strip: the picture for the run's difficulty, and the texture drifting under
// the hero while it walks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/run/hero_link.h"

namespace engine {
class SpriteRenderer;
}

namespace leaf {

class ground_control : public engine::Behaviour {
public:
    std::vector<std::string> maps;  // one picture per difficulty: 1, 2, then every other value

private:
    engine::Ref<engine::SpriteRenderer> render;

public:
    float speed = 0.02f;  // texture widths per second

    void awake() override;
    void start() override;
    void update() override;

    // One scroll step of this frame.
    void roll();
    // Looks the strip's sprite renderer up again.
    void getcomponent();

    engine::SpriteRenderer* renderer() const { return render.get(); }

private:
    HeroLink hero_{*this};
};

}  // namespace leaf
