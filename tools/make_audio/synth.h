// A tiny chiptune synthesiser: notes of square, triangle and noise voices with short envelopes,
// mixed into one mono buffer and scaled to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace make_audio {

enum class Wave { Square, Triangle, Noise };

struct Note {
    double start = 0;     // seconds
    double length = 0;    // seconds, release included
    double pitch = 0;     // MIDI note number; 69 is A4 (440 Hz); ignored by noise
    double pitchEnd = 0;  // where the pitch slides to by the end; 0 keeps it
    Wave wave = Wave::Square;
    double gain = 1;
    double duty = 0.5;  // fraction of a square wave's period spent high
    double decay = 0;   // per second: the level falls as exp(-decay * t)
};

class Track {
public:
    // A looping track wraps what sounds past its end round to its start, so the seam is
    // as smooth as any other moment.
    Track(uint32_t sampleRate, double seconds, bool loops = false);

    void add(const Note& n);
    // Softens the square waves' edges: a one-pole low-pass at `hertz`.
    void lowPass(double hertz);
    // The mix scaled so that its loudest sample reaches `peak` (0..1) of full scale.
    std::vector<int16_t> pcm(double peak) const;

    uint32_t sampleRate() const { return rate_; }

private:
    uint32_t rate_;
    bool loops_;
    std::vector<double> mix_;
    uint32_t noise_ = 0x1234567u;  // a fixed seed: the same files every time
};

}  // namespace make_audio
