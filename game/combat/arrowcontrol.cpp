// The enemy arrow's flight and its hit on the hero.
#include "game/combat/arrowcontrol.h"

#include <limits>

#include "engine/core/world.h"
#include "game/combat/hit_rules.h"
#include "game/combat/playerFSM.h"
#include "game/combat/shot_flight.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {
// The arrow aims this far behind the hero so that it flies on through and off the screen.
constexpr float kAimBehind = 3.0f;
constexpr float kAimAbove = 0.35f;

// Overflow needs two nonzero factors, so equal signs mean the true product lies above the range
// and differing signs below it.
int64_t saturatedProduct(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                              : std::numeric_limits<int64_t>::min();
}

// Overflow needs operands of opposite sign: a negative `b` pushes the result past the top, any
// other past the bottom.
int64_t saturatedDifference(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
}  // namespace

std::optional<std::string> arrowReflectionLine(const playerParameter& hero, int32_t damage) {
    std::string plain = "player behurt:" + std::to_string(hero.behurt);
    if (hero.Defensive < damage) {
        if (hero.behurt == 0) return std::nullopt;
        // With behurt 20, damage 15 and Defensive 5 the product is 200 and the line ends in 2;
        // behurt 5 gives 50, so the plain line is returned, as for a negative behurt.
        int64_t product =
            saturatedProduct(hero.behurt, saturatedDifference(damage, hero.Defensive));
        if (product >= 100) return "反伤:" + std::to_string(product / 100);
        return plain;
    }
    // When defence covers the damage a negative behurt yields no line, unlike in the branch above.
    if (hero.behurt < 1) return std::nullopt;
    return plain;
}

void arrowcontrol::start() {
    if (engine::GameObject* hero = heroRoot_.shown()) player = hero->handle();
}

void arrowcontrol::update() {
    engine::GameObject& self = gameObject();
    if (engine::GameObject* hero = player.get()) {
        engine::Vec3 h = hero->position();
        float step = Speed * speedFactor(run_, world()) * world().time().deltaTime;
        // The aim is taken afresh each frame: a hero at (2, 1) gives the target (-1, 1.35).
        self.setPosition(
            engine::boundedStep(self.position(), {h.x - kAimBehind, h.y + kAimAbove, 0}, step));
    }
    float x = self.position().x;
    if (x >= kRightEdge || x <= kLeftEdge) world().destroy(self);
}

void arrowcontrol::onTriggerEnter(engine::GameObject& other) {
    if (gameObject().destroyed()) return;
    world().log().line("arrow" + other.tag);
    if (other.tag != kHeroTag) return;
    world().log().line("hurt to player");
    if (playerFSM* hero = hero_.get()) {
        // Worked out before the hit is applied, so it shows the stats the arrow met; it is logged
        // afterwards.
        std::optional<std::string> line = arrowReflectionLine(hero->parameter, damage);
        applyEnemyHit(*hero, damage, father);
        if (line && father) world().log().line(*line);
    }
    // Spent even when `hero_` yields no hero to hit.
    world().destroy(gameObject());
}

}  // namespace leaf
