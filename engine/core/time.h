// The world's clock: scaled frame time for the rules, unscaled time for menus and ads.
//
// A frame runs one step of the rules, or several when the game runs faster (World::
// setStepsPerFrame). Every step is a whole fixed frame of game time, so a faster game takes the
// very same steps as a slower one, only more of them per frame; the unscaled clock still follows
// the real time, each step taking its share of the frame.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedStep = 1.0f / 60.0f;
    float deltaTime = 0;          // the step's game time: frame time x time scale
    float unscaledDeltaTime = 0;  // the step's share of the real frame time
    // The frame time a step stands for whatever the game speed: a clock that counts steps, which
    // replays read so that a replay takes the same steps at every speed.
    float stepSeconds = 0;
    double time = 0;  // game time, the sum of scaled step times
    double unscaledTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;  // steps taken, each one frame of the rules
};

}  // namespace engine
