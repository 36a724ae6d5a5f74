// The world's clock: scaled frame time for the rules, unscaled time for menus and ads.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedStep = 1.0f / 60.0f;
    float deltaTime = 0;          // frame time x time scale
    float unscaledDeltaTime = 0;  // frame time
    double time = 0;              // game time, the sum of scaled frame times
    double unscaledTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
};

}  // namespace engine
