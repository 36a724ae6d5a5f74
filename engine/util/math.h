// Small value types and number helpers shared by every layer: vectors, colours, the bounded
// step, and float-to-integer conversions that never invoke undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Moves p toward t by at most s and zeroes z: the one walking rule of every approaching object.
inline Vec3 boundedStep(Vec3 p, Vec3 t, float s) {
    if (p == t) return p;
    Vec3 d = t - p;
    float len = d.length();
    if (s >= 0 && len <= s) return {t.x, t.y, 0};
    Vec3 r = p + d * (s / len);
    r.z = 0;
    return r;
}

// Truncates toward zero and saturates at the 32-bit range; NaN becomes 0.
inline int32_t toInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Truncates toward zero and saturates at the 64-bit range; NaN becomes 0.
inline int64_t toInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Clamps a 64-bit intermediate into 32 bits where a 32-bit field stores it.
inline int32_t clamp32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Adds without wrapping: stats that grow every level stay at the top instead of turning negative.
inline int64_t satAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

}  // namespace engine
