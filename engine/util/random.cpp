// PCG32 with Lemire's unbiased range reduction: small, fast and the same on every platform.
#include "engine/util/random.h"

#include <algorithm>
#include <chrono>

namespace engine {

// Produces integers and floats from one 64-bit state that advances a step per raw draw. Queued
// scripted values are served first and leave that state untouched. Construction mixes the seed in
// between two steps, so equal seeds give equal sequences.
Random::Random(uint64_t seed) : seed_(seed) {
    inc_ = (seed << 1u) | 1u;
    state_ = 0;
    next();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    next();
}

uint64_t Random::clockSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::range(int lo, int hi) {
    // An empty range returns before the queue is looked at, so it uses up no scripted value.
    if (hi <= lo) return lo;
    if (!scripted_.empty()) {
        int v = scripted_.front();
        scripted_.pop_front();
        return std::clamp(v, lo, hi - 1);
    }
    // The difference is taken in 64 bits because hi - lo can overflow an int.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    uint64_t m = static_cast<uint64_t>(next()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 modulo span. For span 6 it is 4, so low values 0 to 3 are redrawn, leaving
        // each result equally likely. The outer test skips the division for most draws.
        uint32_t t = (-span) % span;
        while (low < t) {
            m = static_cast<uint64_t>(next()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(lo + static_cast<int64_t>(m >> 32));
}

float Random::rangeInclusive(float lo, float hi) {
    if (!scriptedFloat_.empty()) {
        float v = scriptedFloat_.front();
        scriptedFloat_.pop_front();
        return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
    }
    // 24 random bits over 2^24 - 1 steps reach both ends of the range.
    float u = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
    // Reversed bounds also work, since the step is then negative.
    return lo + (hi - lo) * u;
}

void Random::script(std::initializer_list<int> values) {
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

void Random::scriptFloat(std::initializer_list<float> values) {
    scriptedFloat_.insert(scriptedFloat_.end(), values.begin(), values.end());
}

}  // namespace engine
