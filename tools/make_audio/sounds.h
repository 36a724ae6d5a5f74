// The game's music and effects, written as notes.
#pragma once

#include "tools/make_audio/synth.h"

namespace make_audio {

inline constexpr uint32_t kSampleRate = 22050;

// Eight bars in C major pentatonic over C - Am - F - G, square lead, triangle bass, soft drums;
// the last bar leads back into the first, so it loops.
Track runTheme();
// A short thud with a crack of noise: a blow lands.
Track hitSound();
// Two bright rising notes: a coin is picked up.
Track coinSound();

}  // namespace make_audio
