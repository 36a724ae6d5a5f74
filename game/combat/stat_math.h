// Stat arithmetic that saturates: stats that grow every level stop at the top of their width
// instead of wrapping into negative attack or health.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/util/math.h"

namespace leaf {

inline void addTo(int64_t& stat, int64_t amount) {
    stat = engine::satAdd(stat, amount);
}
inline void addTo(int32_t& stat, int64_t amount) {
    stat = engine::clamp32(engine::satAdd(stat, amount));
}

// Takes `amount` away without wrapping, also when `amount` is the most negative value.
inline void takeFrom(int64_t& stat, int64_t amount) {
    int64_t r;
    if (__builtin_sub_overflow(stat, amount, &r))
        r = amount < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    stat = r;
}
inline void takeFrom(int32_t& stat, int64_t amount) {
    int64_t wide = stat;
    takeFrom(wide, amount);
    stat = engine::clamp32(wide);
}

inline int64_t satMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                                  : std::numeric_limits<int64_t>::min();
    return r;
}

// A float result stored into a stat of either width, truncated toward zero.
inline void setTruncated(int64_t& stat, double v) {
    stat = engine::toInt64(v);
}
inline void setTruncated(int32_t& stat, double v) {
    stat = engine::toInt(v);
}

}  // namespace leaf
