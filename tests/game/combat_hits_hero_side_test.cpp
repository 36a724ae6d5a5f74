// The hero side's weapons: what a projectile, the melee hit object and the damaging particle
// effect deal on each kind of contact, how the shots fly, and where they are removed.
#include <cmath>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/combat/attackcontrol.h"
#include "game/combat/blueattack.h"
#include "game/combat/lizipengzhuang.h"
#include "game/combat/playerattackcontrol.h"
#include "game/data/pref_keys.h"
#include "tests/game/combat_fixture.h"

namespace {

using leafroad_test::CombatHitsTest;

enum class Target { Enemy, Boss };

class HeroSideHits : public CombatHitsTest {
protected:
    engine::GameObject& target(Target kind, int32_t health) {
        return kind == Target::Boss ? boss(health).gameObject() : enemy(health).gameObject();
    }
    static int32_t healthOf(engine::GameObject& obj) {
        if (auto* e = obj.get<leaf::FSM>()) return e->parameter.health;
        return obj.get<leaf::BossFSM>()->parameter.health;
    }
    template <class T>
    T& shot(engine::Vec3 at = {0, 0, 0}) {
        engine::GameObject& obj = world.create("shot");
        obj.transform.localPosition = at;
        return obj.add<T>();
    }
};

struct StrikeCase {
    const char* name;
    Target target;
    int32_t trouble;
    int32_t execution;
    int64_t attack;
    int32_t health;
    int32_t expected;
};

// The execution roll comes first and the normal hit follows it, at each target's own rule.
const StrikeCase kArrowStrikes[] = {
    {"enemy executed to 0, the normal hit leaves 0", Target::Enemy, 1, 100, 100, 1000, 0},
    {"enemy at difficulty 2: half executed, then half the hit", Target::Enemy, 2, 100, 100, 1000,
     450},
    {"boss: 80 % of 5000 executed, then 80 % of 1000", Target::Boss, 1, 100, 1000, 5000, 200},
    {"no execution: the normal hit alone", Target::Enemy, 1, 0, 100, 1000, 900},
};

TEST_F(HeroSideHits, ArrowTriggerExecutesThenHitsAndIsSpent) {
    for (const StrikeCase& c : kArrowStrikes) {
        SCOPED_TRACE(c.name);
        world.store().setInt(leaf::prefkey::trouble, c.trouble);
        engine::GameObject& t = target(c.target, c.health);
        auto& arrow = shot<leaf::playerattackcontrol>();
        settle();
        hero->parameter.execution = c.execution;
        hero->parameter.attack = c.attack;
        world.random().script({0});  // the execution roll; no critical chance, no life steal

        arrow.onTriggerEnter(t);

        EXPECT_EQ(healthOf(t), c.expected);
        EXPECT_TRUE(arrow.gameObject().destroyed());
        EXPECT_TRUE(logged("player arrowempty"));
        EXPECT_TRUE(logged("hurt to empty"));
        world.destroy(t);
        world.tick();
    }
}

// A solid contact deals boxattack with no execution, critical or life steal: no draw at all.
TEST_F(HeroSideHits, ArrowCollisionDealsBoxattackOnly) {
    const struct {
        Target target;
        int32_t expected;
    } cases[] = {{Target::Enemy, 700}, {Target::Boss, 760}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target == Target::Boss ? "boss" : "enemy");
        engine::GameObject& t = target(c.target, 1000);
        auto& arrow = shot<leaf::playerattackcontrol>();
        arrow.boxattack = 300;
        settle();
        hero->parameter.execution = 100;
        hero->parameter.bowattack = 1;
        hero->parameter.vampire = 100;
        world.random().script({0});
        size_t draws = world.random().scriptedLeft();

        arrow.onCollisionEnter(t);

        EXPECT_EQ(healthOf(t), c.expected);
        EXPECT_EQ(world.random().scriptedLeft(), draws);
        EXPECT_EQ(hero->parameter.health, 10000);
        EXPECT_TRUE(arrow.gameObject().destroyed());
        world.destroy(t);
        world.tick();
    }
}

// Only enemies are struck: an object tagged otherwise is passed by, unless it is a boss.
TEST_F(HeroSideHits, ArrowTriggerPassesWhatIsNoEnemy) {
    engine::GameObject& bystander = world.create("bystander");
    bystander.tag = "player";
    leaf::BossFSM& untagged = boss(1000);
    untagged.gameObject().tag = "";
    auto& arrow = shot<leaf::playerattackcontrol>();
    auto& box = shot<leaf::attackcontrol>();
    settle();

    arrow.onTriggerEnter(bystander);
    box.onTriggerEnter(bystander);
    EXPECT_FALSE(arrow.gameObject().destroyed());
    EXPECT_TRUE(logged("player arrowplayer"));

    arrow.onTriggerEnter(untagged.gameObject());
    EXPECT_EQ(untagged.parameter.health, 1000 - 80);
    EXPECT_TRUE(arrow.gameObject().destroyed());
}

TEST_F(HeroSideHits, HitsOnATargetDestroyedThisFrameDoNothing) {
    leaf::FSM& gone = enemy(1000);
    auto& arrow = shot<leaf::playerattackcontrol>();
    auto& blue = shot<leaf::blueattack>();
    auto& effect = shot<leaf::lizipengzhuang>();
    settle();
    world.destroy(gone.gameObject());

    arrow.onTriggerEnter(gone.gameObject());
    arrow.onCollisionEnter(gone.gameObject());
    blue.onCollisionEnter(gone.gameObject());
    effect.onParticleCollision(gone.gameObject());

    EXPECT_EQ(gone.parameter.health, 1000);
    EXPECT_FALSE(arrow.gameObject().destroyed());
    EXPECT_FALSE(blue.gameObject().destroyed());
    EXPECT_FALSE(effect.gameObject().destroyed());
}

// The melee object is not spent by a hit: every enemy it begins to touch takes the full hit,
// and a contact that goes on does not hit again.
TEST_F(HeroSideHits, MeleeObjectHitsEveryEnemyItTouchesOnce) {
    leaf::FSM& a = enemy(1000, 0, {0.9f, 0, 0});
    leaf::FSM& b = enemy(1000, 0, {1.1f, 0, 0});
    collider(a.gameObject(), true, 0.2f);
    collider(b.gameObject(), true, 0.2f);
    settle();
    engine::GameObject& box = world.create("hitbox");
    box.transform.localPosition = {1, 0, 0};
    box.add<leaf::attackcontrol>();
    collider(box, true, 0.3f);

    world.tick();
    EXPECT_EQ(a.parameter.health, 900);
    EXPECT_EQ(b.parameter.health, 900);
    EXPECT_FALSE(box.destroyed());
    world.tick();
    EXPECT_EQ(a.parameter.health, 900);
    EXPECT_EQ(b.parameter.health, 900);
}

TEST_F(HeroSideHits, MeleeEventsOpenAndCloseTheHeroWindow) {
    auto& box = shot<leaf::attackcontrol>();
    settle();
    EXPECT_TRUE(box.gameObject().sendMessage("jinzhan"));
    EXPECT_EQ(hero->jinzhanAttack, 1);
    EXPECT_TRUE(logged("jinzhan attack"));
    EXPECT_TRUE(box.gameObject().sendMessage("jinzhanend"));
    EXPECT_EQ(hero->jinzhanAttack, 0);
    EXPECT_TRUE(logged("jinzhan attack end"));
    EXPECT_FALSE(box.gameObject().sendMessage("attack"));
}

// An effect damages one target once, with plain skill damage: no 80 % rule for a boss.
TEST_F(HeroSideHits, ParticleEffectDealsTenToOneTargetAndIsSpent) {
    for (Target kind : {Target::Boss, Target::Enemy}) {
        SCOPED_TRACE(kind == Target::Boss ? "boss" : "enemy");
        engine::GameObject& t = target(kind, 1000);
        auto& effect = shot<leaf::lizipengzhuang>();
        settle();

        effect.onParticleCollision(t);

        EXPECT_EQ(healthOf(t), 990);
        EXPECT_TRUE(effect.gameObject().destroyed());
        EXPECT_TRUE(logged("tagempty"));
        world.destroy(t);
        world.tick();
    }
}

TEST_F(HeroSideHits, ParticleEffectIgnoresWhatIsNoEnemy) {
    engine::GameObject& bystander = world.create("bystander");
    bystander.tag = "player";
    auto& effect = shot<leaf::lizipengzhuang>();
    settle();
    effect.onParticleCollision(bystander);
    EXPECT_FALSE(effect.gameObject().destroyed());
    EXPECT_TRUE(logged("tagplayer"));
}

// Hero shots fly at Speed x Multiplier per second, four times as fast right of x = 0, toward a
// point 0.35 above themselves.
TEST_F(HeroSideHits, HeroShotsSpeedUpPastTheMiddleAndClimb) {
    const struct {
        float x;
        int32_t multiplier;
        float step;
    } cases[] = {{-1, 1, 0.05f}, {0, 1, 0.05f}, {0.5f, 1, 0.2f}, {-1, 2, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", multiplier " << c.multiplier);
        run->Multiplier = c.multiplier;
        auto& arrow = shot<leaf::playerattackcontrol>({c.x, 0, 0});
        auto& blue = shot<leaf::blueattack>({c.x, 0, 0});
        arrow.Speed = blue.Speed = 3;
        world.tick();  // both start; the first flight is in this tick too
        for (engine::GameObject* o : {&arrow.gameObject(), &blue.gameObject()}) {
            engine::Vec3 p = o->position();
            float moved = std::hypot(p.x - c.x, p.y);
            EXPECT_NEAR(moved, c.step, 1e-5f);
            EXPECT_NEAR(p.y / (p.x - c.x), 0.35f / (8 - c.x), 1e-4f);
            world.destroy(*o);
        }
    }
}

enum class Shot { Melee, HeroArrow, BlueShot };

// Hero shots are removed at x >= 3, checked after the frame's move.
TEST_F(HeroSideHits, HeroShotsAreRemovedAtTheRightEdge) {
    const struct {
        Shot kind;
        float x;
        float speed;
        bool removed;
    } cases[] = {
        {Shot::Melee, 3.0f, 0, true},     {Shot::Melee, 2.99f, 0, false},
        {Shot::HeroArrow, 3.0f, 0, true}, {Shot::HeroArrow, 2.99f, 0, false},
        {Shot::HeroArrow, 2.9f, 3, true},  // 0.05 x 4 carries it past the edge
        {Shot::BlueShot, 3.0f, 0, true},  {Shot::BlueShot, 2.99f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " x " << c.x);
        engine::GameObject* o = nullptr;
        if (c.kind == Shot::Melee) o = &shot<leaf::attackcontrol>({c.x, 0, 0}).gameObject();
        if (c.kind == Shot::HeroArrow) {
            auto& a = shot<leaf::playerattackcontrol>({c.x, 0, 0});
            a.Speed = c.speed;
            o = &a.gameObject();
        }
        if (c.kind == Shot::BlueShot) {
            auto& b = shot<leaf::blueattack>({c.x, 0, 0});
            b.Speed = c.speed;
            o = &b.gameObject();
        }
        engine::ObjectHandle h = o->handle();
        world.tick();
        world.tick();
        EXPECT_EQ(!h, c.removed);
        if (engine::GameObject* alive = h.get()) world.destroy(*alive);
    }
}

TEST_F(HeroSideHits, HeroArrowAnnouncesItselfAtStart) {
    shot<leaf::playerattackcontrol>();
    world.tick();
    EXPECT_TRUE(logged("弓箭产生"));
}

}  // namespace
