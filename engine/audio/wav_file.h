// WAV files without a sound device: the format read from a file's header, so that a data check can
// tell a playable clip from a broken one, and 16-bit PCM written, for the tools that make clips.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Resources;

struct WavFormat {
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint16_t bitsPerSample = 16;
    uint32_t frames = 0;  // samples per channel

    double seconds() const { return sampleRate ? static_cast<double>(frames) / sampleRate : 0; }
};

// The file a clip name stands for: "audio/run_theme" -> "audio/run_theme.wav".
std::string clipFile(std::string_view clip);

// Reads the header of a RIFF/WAVE file holding PCM or float samples. Throws DataError naming
// `source` and what is wrong with it.
WavFormat parseWav(std::string_view bytes, const std::string& source);

// The clip's file under the resources' root, parsed. Throws DataError.
WavFormat readClip(const Resources& resources, std::string_view clip);

// A complete WAV file of 16-bit PCM; `samples` interleaves the channels.
std::string wavBytes(uint16_t channels, uint32_t sampleRate, std::span<const int16_t> samples);

}  // namespace engine
