// The run's music: melody, bass line and drums on a grid of eighth notes.
#include <array>
#include <vector>

#include "tools/make_audio/sounds.h"

namespace make_audio {

namespace {

constexpr double kEighth = 0.245;  // seconds; about 122 beats a minute
constexpr int kStepsPerBar = 8;
constexpr int kBars = 8;

// A melody note: where it starts and how long it lasts in eighths, and its MIDI pitch.
struct Step {
    int at, length, pitch;
};

// C5 = 72. Only C, D, E, G and A, so every note sits well over every chord of the progression.
constexpr std::array kMelody = {
    // C
    Step{0, 1, 76},
    Step{1, 1, 79},
    Step{2, 1, 81},
    Step{3, 1, 79},
    Step{4, 2, 76},
    Step{6, 1, 74},
    Step{7, 1, 72},
    // Am
    Step{8, 1, 72},
    Step{9, 1, 69},
    Step{10, 1, 72},
    Step{11, 1, 74},
    Step{12, 3, 76},
    // F
    Step{16, 1, 81},
    Step{17, 1, 79},
    Step{18, 1, 81},
    Step{19, 1, 84},
    Step{20, 2, 81},
    Step{22, 1, 79},
    Step{23, 1, 76},
    // G
    Step{24, 2, 74},
    Step{26, 1, 76},
    Step{27, 1, 79},
    Step{28, 3, 74},
    // C
    Step{32, 1, 76},
    Step{33, 1, 79},
    Step{34, 1, 81},
    Step{35, 1, 84},
    Step{36, 2, 86},
    Step{38, 1, 84},
    Step{39, 1, 81},
    // Am
    Step{40, 1, 84},
    Step{41, 1, 81},
    Step{42, 1, 79},
    Step{43, 1, 76},
    Step{44, 3, 81},
    // F
    Step{48, 1, 79},
    Step{49, 1, 81},
    Step{50, 1, 79},
    Step{51, 1, 76},
    Step{52, 1, 74},
    Step{53, 1, 76},
    Step{54, 1, 79},
    Step{55, 1, 81},
    // G, leading home
    Step{56, 2, 74},
    Step{58, 1, 76},
    Step{59, 1, 74},
    Step{60, 4, 67},
};

// Roots of the chords, one per bar (C3 = 48).
constexpr std::array kRoots = {48, 45, 41, 43, 48, 45, 41, 43};

// Where in a bar the bass plays, and whether an octave up.
struct BassHit {
    int at;
    bool octave;
};
constexpr std::array kBassBar = {BassHit{0, false}, BassHit{2, true}, BassHit{4, false},
                                 BassHit{5, false}, BassHit{6, true}};

double at(int step) {
    return step * kEighth;
}

void melody(Track& t) {
    for (const Step& s : kMelody) {
        Note n;
        n.start = at(s.at);
        n.length = s.length * kEighth * 0.92;  // a hair of space between notes
        n.pitch = s.pitch;
        n.wave = Wave::Square;
        n.duty = 0.25;
        n.gain = 0.30;
        n.decay = 1.5;
        t.add(n);
        // A quiet echo an eighth later, an octave down, fills the gaps.
        n.start += kEighth;
        n.pitch -= 12;
        n.gain = 0.08;
        t.add(n);
    }
}

void bass(Track& t) {
    for (int bar = 0; bar < kBars; ++bar)
        for (const BassHit& h : kBassBar) {
            Note n;
            n.start = at(bar * kStepsPerBar + h.at);
            n.length = kEighth * 0.85;
            n.pitch = kRoots[bar] + (h.octave ? 12 : 0);
            n.wave = Wave::Triangle;
            n.gain = 0.45;
            n.decay = 2;
            t.add(n);
        }
}

void drums(Track& t) {
    for (int step = 0; step < kBars * kStepsPerBar; ++step) {
        Note n;
        n.start = at(step);
        if (step % 4 == 0) {  // kick on beats one and three: a quick downward sweep
            n.length = 0.12;
            n.pitch = 45;
            n.pitchEnd = 28;
            n.wave = Wave::Triangle;
            n.gain = 0.5;
            n.decay = 25;
        } else {  // closed hat
            n.length = 0.04;
            n.wave = Wave::Noise;
            n.gain = step % 2 ? 0.10 : 0.06;
            n.decay = 80;
        }
        t.add(n);
    }
}

}  // namespace

Track runTheme() {
    // The echo of the last note rings on into the first bar of the next time round.
    Track t(kSampleRate, at(kBars * kStepsPerBar), true);
    melody(t);
    bass(t);
    drums(t);
    t.lowPass(5000);
    return t;
}

}  // namespace make_audio
