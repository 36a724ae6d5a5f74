// The enemy side's weapons: the arrow's flight, hit and reflection line, and the melee weapons
// of enemies and the boss, which take their damage from their owner once.
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/combat/BossAttack.h"
#include "game/combat/arrowcontrol.h"
#include "game/combat/emptyattackcontrol.h"
#include "tests/game/combat_fixture.h"

namespace {

using leafroad_test::CombatHitsTest;

class EnemySideHits : public CombatHitsTest {
protected:
    leaf::arrowcontrol& arrow(engine::Vec3 at, int32_t damage, engine::ObjectHandle father) {
        engine::GameObject& obj = world.create("arrow");
        obj.transform.localPosition = at;
        auto& a = obj.add<leaf::arrowcontrol>();
        a.damage = damage;
        a.father = father;
        return a;
    }
    engine::GameObject& heroUnit() { return hero->gameObject(); }
};

enum class Shooter { Enemy, Boss, Gone };

// The hero has no defence and reflects: it loses the arrow's 300, and the shooter takes the
// same 300 back by its own rule, unless it is no longer there.
TEST_F(EnemySideHits, ArrowHitsTheHeroAndReflectsOnlyIntoAShooterStillThere) {
    const struct {
        const char* name;
        Shooter shooter;
        int32_t shooterHealth;
    } cases[] = {
        {"enemy shooter", Shooter::Enemy, 700},
        {"boss shooter, 80 % of 300", Shooter::Boss, 760},
        {"shooter destroyed before the hit", Shooter::Gone, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        leaf::UnitMachine* shooter = c.shooter == Shooter::Boss
                                         ? static_cast<leaf::UnitMachine*>(&boss(1000))
                                         : &enemy(1000);
        auto& a = arrow({0, 0, 0}, 300, shooter->handle());
        settle();
        hero->parameter.behurt = 1;
        if (c.shooter == Shooter::Gone) world.destroy(shooter->gameObject());
        clearLog();
        world.random().script({99});  // no dodge

        a.onTriggerEnter(heroUnit());

        EXPECT_EQ(hero->parameter.health, 10000 - 300);
        EXPECT_EQ(shooter->record().health, c.shooterHealth);
        EXPECT_TRUE(a.gameObject().destroyed());
        EXPECT_TRUE(logged("arrowplayer"));
        EXPECT_TRUE(logged("hurt to player"));
        EXPECT_EQ(logged("反伤:3"), c.shooter != Shooter::Gone);
        world.destroy(shooter->gameObject());
        world.tick();
    }
}

TEST_F(EnemySideHits, ArrowPassesWhatIsNotTheHero) {
    leaf::FSM& other = enemy(1000);
    auto& a = arrow({0, 0, 0}, 300, {});
    settle();
    a.onTriggerEnter(other.gameObject());
    EXPECT_FALSE(a.gameObject().destroyed());
    EXPECT_EQ(other.parameter.health, 1000);
    EXPECT_TRUE(logged("arrowempty"));
}

// The line written before the reflection: on the ordinary path the product behurt x (D - def)
// over 100 once it reaches 100, else the stat; on the minimum-hit path the stat; nothing when
// the hero's stats reflect nothing.
TEST(ArrowReflectionLine, FollowsThePathOfTheHit) {
    const struct {
        int32_t behurt;
        int64_t defensive;
        int32_t damage;
        std::optional<std::string> line;
    } cases[] = {
        {10, 200, 500, "反伤:30"},
        {1, 0, 99, "player behurt:1"},
        {1, 0, 100, "反伤:1"},
        {-1, 0, 500, "player behurt:-1"},  // any non-zero stat reflects on this path
        {0, 0, 500, std::nullopt},
        {1, 150, 100, "player behurt:1"},  // the minimum hit
        {-1, 150, 100, std::nullopt},
        {INT_MAX, -INT64_MAX, INT_MAX, "反伤:" + std::to_string(INT64_MAX / 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.behurt << " " << c.defensive << " " << c.damage);
        leaf::playerParameter hero;
        hero.behurt = c.behurt;
        hero.Defensive = c.defensive;
        EXPECT_EQ(leaf::arrowReflectionLine(hero, c.damage), c.line);
    }
}

// An arrow flies left through the hero and is removed at x <= -3.3 (or at x >= 3).
TEST_F(EnemySideHits, ArrowIsRemovedOutsideTheBand) {
    const struct {
        float x;
        float speed;
        bool removed;
    } cases[] = {
        {-3.3f, 0, true}, {-3.29f, 0, false}, {-3.2f, 12, true}, {3.0f, 0, true}, {2.99f, 0, false},
    };
    settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " speed " << c.speed);
        auto& a = arrow({c.x, 0, 0}, 0, {});
        a.Speed = c.speed;
        engine::ObjectHandle h = a.gameObject().handle();
        world.tick();
        EXPECT_EQ(!h, c.removed);
        if (engine::GameObject* alive = h.get()) world.destroy(*alive);
    }
}

// The aim is 3 behind the hero and 0.35 above it, at Speed x Multiplier per second.
TEST_F(EnemySideHits, ArrowAimsBehindTheHero) {
    run->Multiplier = 2;
    auto& a = arrow({1, 0, 0}, 0, {});
    a.Speed = 3;
    world.tick();
    engine::Vec3 p = a.gameObject().position();
    engine::Vec3 aim{-2 - 3, 0.35f, 0};
    EXPECT_NEAR(std::hypot(p.x - 1, p.y), 0.1f, 1e-5f);
    EXPECT_NEAR(p.y / (p.x - 1), aim.y / (aim.x - 1), 1e-4f);
}

// The enemy weapon hangs eight levels below the enemy's machine; its damage is the attack it
// found there at its first frame, and every contact that begins hits again.
TEST_F(EnemySideHits, EnemyWeaponDamageIsFixedAtItsFirstFrame) {
    leaf::FSM& owner = enemy(1000, 120);
    auto& weapon = chainBelow(owner.gameObject(), 8).add<leaf::emptyattackcontrol>();
    settle();
    EXPECT_EQ(weapon.damage, 120);
    EXPECT_TRUE(logged("zhanshi damage:120"));
    owner.parameter.attack = 999;
    hero->parameter.behurt = 1;
    world.random().script({99, 99});

    weapon.onTriggerEnter(heroUnit());
    weapon.onTriggerEnter(heroUnit());

    EXPECT_EQ(hero->parameter.health, 10000 - 2 * 120);
    EXPECT_EQ(owner.parameter.health, 1000 - 2 * 120);
    EXPECT_FALSE(weapon.gameObject().destroyed());
    EXPECT_TRUE(logged("emptyplayer"));
    EXPECT_TRUE(logged("hurt to player"));
}

// The boss is the weapon's sixth parent, or the seventh in a rig whose sixth is the pelvis.
TEST_F(EnemySideHits, BossWeaponFindsTheBossAboveThePelvis) {
    for (bool pelvis : {false, true}) {
        SCOPED_TRACE(pelvis ? "with pelvis" : "without pelvis");
        leaf::BossFSM& owner = boss(1000, 400);
        engine::GameObject* top = &owner.gameObject();
        if (pelvis) top = &world.create("Rogue_pelvis_01", top);
        auto& weapon = chainBelow(*top, 6).add<leaf::BossAttack>();
        clearLog();
        settle();
        EXPECT_TRUE(logged("Bossname" + top->name()));
        EXPECT_TRUE(logged("zhanshi damage:400"));
        hero->parameter.Defensive = 100;
        hero->parameter.behurt = 1;
        world.random().script({99});

        weapon.onTriggerEnter(heroUnit());

        EXPECT_EQ(hero->parameter.health, 10000 - 300);
        EXPECT_EQ(owner.parameter.health, 1000 - 320);
        EXPECT_TRUE(logged("Boss hurt to player"));
        world.destroy(owner.gameObject());
        world.tick();
    }
}

TEST_F(EnemySideHits, WeaponsIgnoreContactsWithOthersThanTheHero) {
    leaf::FSM& owner = enemy(1000, 120);
    auto& weapon = chainBelow(owner.gameObject(), 8).add<leaf::emptyattackcontrol>();
    leaf::FSM& other = enemy(1000);
    settle();
    weapon.onTriggerEnter(other.gameObject());
    EXPECT_EQ(hero->parameter.health, 10000);
    EXPECT_TRUE(logged("emptyempty"));
    EXPECT_FALSE(logged("hurt to player"));
}

}  // namespace
