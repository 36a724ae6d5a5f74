// The check that every animation controller the run scene names can drive its fighter: the
// states its machine plays, and the events its weapons, shots and melee window wait for.
#pragma once

#include <string>
#include <vector>

#include "content/tuning/tuning.h"
#include "engine/animation/animation_library.h"

namespace content {

inline constexpr const char* kAnimationsFile = "animations.json";

// One message per missing controller, state or event, naming the place in animations.json and
// what needs it; empty when every fighter can be driven.
std::vector<std::string> checkAnimations(const engine::AnimationLibrary& library,
                                         const RunTuning& tuning);

// Throws engine::DataError for the first problem checkAnimations would report.
void requireAnimations(const engine::AnimationLibrary& library, const RunTuning& tuning);

}  // namespace content
