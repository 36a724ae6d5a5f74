// Composing an object's 2D transform from its parents and splitting it into SDL's terms.
#include "frontend/world_transform.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace frontend {

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

// Column-major 2 x 2 matrix: (a c; b d).
struct Mat2 {
    float a = 1, b = 0, c = 0, d = 1;
    Mat2 operator*(const Mat2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d};
    }
};

// The linear part an object gives its children and its own drawing: mirror by the y turn, then
// the z turn, then the scale, as the engine's transforms read.
Mat2 linearOf(const engine::Transform& t) {
    float ey = std::fmod(std::fabs(t.localEuler.y), 360.0f);
    float mirror = (ey > 90.0f && ey < 270.0f) ? -1.0f : 1.0f;
    float r = t.localEuler.z * kDeg;
    Mat2 m{mirror, 0, 0, 1};
    Mat2 rot{std::cos(r), std::sin(r), -std::sin(r), std::cos(r)};
    Mat2 s{t.localScale.x, 0, 0, t.localScale.y};
    return m * rot * s;
}

}  // namespace

Placement placeInWorld(const engine::GameObject& obj, const engine::WorldView& view) {
    Mat2 m = linearOf(obj.transform);
    for (const engine::GameObject* p = obj.parent(); p; p = p->parent())
        m = linearOf(p->transform) * m;
    Placement out;
    engine::Vec3 pos = obj.position();
    out.x = view.canvasX(pos.x);
    out.y = view.canvasY(pos.y);
    float det = m.a * m.d - m.b * m.c;
    if (det < 0) {
        // Take the mirror out first: what remains is a turn and a scale.
        out.flipX = true;
        m.a = -m.a;
        m.b = -m.b;
    }
    out.unitX = std::hypot(m.a, m.b) * view.pixelsPerUnit;
    out.unitY = std::hypot(m.c, m.d) * view.pixelsPerUnit;
    // Counter-clockwise in the y-up world is clockwise negative on the y-down canvas.
    out.angle = out.unitX > 0 ? -std::atan2(m.b, m.a) / kDeg : 0;
    return out;
}

}  // namespace frontend
