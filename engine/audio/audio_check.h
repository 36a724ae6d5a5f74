// The data check of sound: the clip of every audio source in a world must be a readable WAV file.
#pragma once

#include <string>
#include <vector>

namespace engine {

class World;

// One message per clip that is missing or unplayable, prefixed with `source` and naming the
// object whose source uses it ("scene playscence: music: AudioSource clip ...").
std::vector<std::string> checkAudioClips(World& world, const std::string& source);

}  // namespace engine
