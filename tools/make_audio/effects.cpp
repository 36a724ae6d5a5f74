// The short effects.
#include "tools/make_audio/sounds.h"

namespace make_audio {

// Builds each effect by adding overlapping notes to one short track and low-passing the sum last,
// so the filter softens every note.
Track hitSound() {
    Track t(kSampleRate, 0.16);
    Note thud;
    thud.length = 0.16;
    thud.pitch = 57;  // A3 falling to A1
    thud.pitchEnd = 33;
    thud.wave = Wave::Square;
    thud.gain = 0.6;
    thud.decay = 18;
    t.add(thud);
    Note crack;
    crack.length = 0.07;
    crack.wave = Wave::Noise;
    crack.gain = 0.7;
    crack.decay = 40;
    t.add(crack);
    t.lowPass(6000);
    return t;
}

Track coinSound() {
    Track t(kSampleRate, 0.32);
    Note first;
    first.length = 0.075;
    first.pitch = 83;  // B5
    first.wave = Wave::Square;
    first.gain = 0.5;
    t.add(first);
    // The copy keeps the square wave and gain. It starts 0.005 s before the first note ends and
    // runs to 0.07 + 0.25 = 0.32, the track's full length.
    Note second = first;
    second.start = 0.07;
    second.length = 0.25;
    second.pitch = 88;  // E6
    second.decay = 9;
    t.add(second);
    t.lowPass(7000);
    return t;
}

}  // namespace make_audio
