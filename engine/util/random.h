// The run-wide random generator. One generator serves every draw of a run, so draws made in
// the same clock tick never repeat one another; a seed replays a run, and a test can script
// the next draws exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed);
    static uint64_t clockSeed();

    // Uniform integer with lo <= x < hi; lo when the range is empty.
    int range(int lo, int hi);
    // Uniform float with lo <= x <= hi, both bounds included.
    float rangeInclusive(float lo, float hi);
    uint32_t next();

    // The next integer draws return these values, in order, before the generator resumes.
    // A scripted value outside the asked range is clamped into it.
    void script(std::initializer_list<int> values);
    void scriptFloat(std::initializer_list<float> values);
    size_t scriptedLeft() const { return scripted_.size(); }
    uint64_t seed() const { return seed_; }
    // Where the generator stands: a generator made from the same seed and set to this position
    // draws what this one draws next (a replay starts a run's draws where they began).
    uint64_t position() const { return state_; }
    void setPosition(uint64_t position) { state_ = position; }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
    uint64_t seed_ = 0;
    std::deque<int> scripted_;
    std::deque<float> scriptedFloat_;
};

}  // namespace engine
