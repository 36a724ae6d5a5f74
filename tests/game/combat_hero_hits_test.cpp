// The damage rules on the hero's side: the hero's hit with execution, critical and life steal,
// an enemy's hit on the hero with dodge, defence, the minimum hit and reflection, and healing.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "game/combat/hit_rules.h"
#include "game/data/pref_keys.h"
#include "tests/game/combat_fixture.h"

namespace leafroad_test {
namespace {

using leaf::playerParameter;

// The cap on the hero's health in the hit test. It sits far above the starting 1000, so life steal
// of up to 251 is never cut off by the maximum and the health gained equals the amount stolen.
constexpr int64_t kRoomyHealth = 1000000;

// One hero hit worked out without a target. The attack is 64-bit wide while the hit it deals is
// 32-bit, so rows can push the sum past the narrower range and expect INT32_MAX.
struct HeroHitCase {
    const char* name;
    int64_t attack;
    int32_t attacktemp;
    float damage;
    float bowattack;
    // A percentage of the hit: 10 gives back about a tenth of it.
    int32_t vampire;
    std::vector<int> draws;  // the critical draw of 1 ... 99, when a chance is set
    int32_t dealt;
    int64_t healed;
};

// The hit is (attack + attacktemp) * damage, so (1000 + 50) * 1.2 = 1260, and a critical doubles
// it to 2520. A chance of 0.5 is compared as 50 with a draw that must stay below it: 49 is
// critical, 50 is not. Life steal at 10 percent expects 125 and 251, each one less than the exact
// tenth, so changing the rounding or the order of the arithmetic breaks these rows.
const HeroHitCase kHeroHits[] = {
    {"base hit", 1000, 50, 1.2f, 0, 0, {}, 1260, 0},
    {"critical at the panel's scale", 1000, 50, 1.2f, 0.5f, 0, {49}, 2520, 0},
    {"no critical when the draw reaches the chance", 1000, 50, 1.2f, 0.5f, 0, {50}, 1260, 0},
    {"life steal truncates below 126", 1000, 50, 1.2f, 0, 10, {}, 1260, 125},
    {"life steal of a critical", 1000, 50, 1.2f, 0.5f, 10, {1}, 2520, 251},
    {"a huge attack saturates", 5000000000, 0, 1.0f, 0, 0, {}, INT32_MAX, 0},
    {"a doubled huge hit stays at the top", 2000000000, 0, 1.0f, 0.99f, 0, {1}, INT32_MAX, 0},
    {"attack and bonus near the 64-bit top", INT64_MAX, 50, 1.0f, 0, 0, {}, INT32_MAX, 0},
};

// Calls the damage calculation directly, which also heals the hero, so both the return value and
// the health are checked.
TEST(CombatHeroHits, HeroHitDamage) {
    for (const HeroHitCase& c : kHeroHits) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        // The first frame composes the hero's stats, so the row's values are written only after it
        // has run.
        w.begin();
        playerParameter& p = w.hero->parameter;
        p.attack = c.attack;
        p.attacktemp = c.attacktemp;
        p.damage = c.damage;
        p.bowattack = c.bowattack;
        p.vampire = c.vampire;
        p.maxhealth = kRoomyHealth;
        p.health = 1000;
        for (int d : c.draws) w.world.random().script({d});
        EXPECT_EQ(leaf::heroHitDamage(*w.hero), c.dealt);
        EXPECT_EQ(p.health, 1000 + c.healed);
        // Shows that the scripted draw was really used; a critical check that skipped its draw
        // would leave it in the queue.
        EXPECT_EQ(w.world.random().scriptedLeft(), 0u);
    }
}

enum class Target { Enemy, Boss };

// One hit on a target, decided by the execution chance in percent, the difficulty and the kind of
// hit.
struct ExecutionCase {
    const char* name;
    Target target;
    leaf::HeroHitKind kind;
    int trouble;
    int execution;
    // Executes when it is below the chance: 99 passes against 100, while 30 against 30 fails.
    int draw;  // the execution draw of 0 ... 99
    int32_t healthLeft;
};

// Every target starts at 5000 health; the hero's attack is 1000.
const ExecutionCase kExecutions[] = {
    {"an executed enemy's following hit lands on 0", Target::Enemy, leaf::HeroHitKind::Strike, 1,
     100, 99, 0},
    {"difficulty 2 halves the execution and the hit", Target::Enemy, leaf::HeroHitKind::Strike, 2,
     100, 0, 2000},
    {"the melee window's execution replaces the hit", Target::Enemy, leaf::HeroHitKind::MeleeWindow,
     2, 100, 0, 2500},
    {"no execution when the draw reaches the chance", Target::Enemy, leaf::HeroHitKind::Strike, 1,
     30, 30, 4000},
    {"a boss loses 80 % of its health, then 80 % of the hit", Target::Boss,
     leaf::HeroHitKind::Strike, 1, 100, 0, 200},
    {"a boss in the melee window is only executed", Target::Boss, leaf::HeroHitKind::MeleeWindow, 3,
     100, 0, 1000},
};

// Execution comes first and the normal hit then works on what is left. At difficulty 2 an enemy
// goes 5000 - 2500 - 500 = 2000; in the melee window the second step is left out and 2500 remains.
// A boss goes 5000 - 4000 - 800 = 200, or stops at 1000 in the melee window.
TEST(CombatHeroHits, Execution) {
    for (const ExecutionCase& c : kExecutions) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        // The difficulty is stored before the units exist, so it is in place whenever they read
        // it.
        w.store->setInt(leaf::prefkey::trouble, c.trouble);
        leaf::Parameter* target = nullptr;
        engine::GameObject* object = nullptr;
        if (c.target == Target::Enemy) {
            leaf::FSM& e = w.addEnemy(5000);
            target = &e.parameter, object = &e.gameObject();
        } else {
            leaf::BossFSM& b = w.addBoss(5000);
            target = &b.parameter, object = &b.gameObject();
        }
        w.begin();
        // Freshly spawned units are shielded from hits for a moment; without this wait the hit
        // could be ignored and the health would stay at 5000.
        w.passHitWindow();
        w.hero->parameter.attack = 1000;
        w.hero->parameter.execution = c.execution;
        w.world.random().script({c.draw});
        leaf::applyHeroHit(*w.hero, *object, c.kind);
        EXPECT_EQ(target->health, c.healthLeft);
    }
}

// A destroyed target must neither lose health nor feed the hero. The hero is at 10 of 1000 with 50
// percent life steal, so any healing would show.
TEST(CombatHeroHits, HitOnADestroyedTargetDoesNothing) {
    CombatWorld w;
    leaf::FSM& e = w.addEnemy(5000);
    w.begin();
    w.passHitWindow();
    w.hero->parameter.vampire = 50;
    w.hero->parameter.health = 10;
    w.hero->parameter.maxhealth = 1000;
    // No tick follows, because the checks below still read the machine through its reference after
    // this call.
    w.world.destroy(e.gameObject());
    w.world.random().script({99});
    leaf::applyHeroHit(*w.hero, e.gameObject(), leaf::HeroHitKind::Strike);
    EXPECT_EQ(e.parameter.health, 5000);
    EXPECT_EQ(w.hero->parameter.health, 10);  // no life steal either
}

// Gone is an ordinary enemy that is destroyed after its handle was taken and before its hit lands.
enum class Attacker { Enemy, Boss, Gone };

// One enemy hit on the hero, with the hero's defensive stats and what both sides should lose.
struct EnemyHitCase {
    const char* name;
    int32_t D;
    // Subtracted from D before damageFree takes its fraction: (500 - 200) * (1 - 0.25) = 225. When
    // defence exceeds the attack the result is exactly 1, even with a reduction of 0.5, yet a
    // reduction alone can bring a hit of 3 down to 0.
    int64_t Defensive;
    float damageFree;
    // The dodge chance in percent, with the limit included: at 50 a draw of 50 dodges and 51 does
    // not. The critical and execution draws differ, as they must stay below their chance.
    int32_t miss;
    // At 1 the attacker is struck with the full D, not with what got through defence: 400 against
    // a defence of 500 costs the hero 1 and the enemy 400. Difficulty scales this for an enemy, to
    // 200 at 2 and 320 at 3.
    int32_t behurt;
    int trouble;
    Attacker attacker;
    int dodgeDraw;  // the dodge draw of 1 ... 99
    // The health really lost, which stops at the 1000 the hero has, while the floating number
    // shows the whole hit.
    int64_t heroLoss;
    int32_t attackerLoss;
    const char* number;  // the floating number shown, "" for none
};

// The hero starts at 1000 of 1000 health and every attacker at 10 000.
const EnemyHitCase kEnemyHits[] = {
    {"defence, then reduction", 500, 200, 0.25f, 0, 0, 1, Attacker::Enemy, 50, 225, 0, "-225"},
    {"defence above the attack leaves exactly 1", 100, 150, 0.5f, 0, 0, 1, Attacker::Enemy, 50, 1,
     0, "-1"},
    {"a hit reduced to nothing shows no number", 3, 0, 0.8f, 0, 0, 1, Attacker::Enemy, 50, 0, 0,
     ""},
    {"reflection strikes back with the full attack", 400, 0, 0, 0, 1, 1, Attacker::Enemy, 50, 400,
     400, "-400"},
    {"reflection at difficulty 2", 400, 0, 0, 0, 1, 2, Attacker::Enemy, 50, 400, 200, "-400"},
    {"reflection at difficulty 3", 400, 0, 0, 0, 1, 3, Attacker::Enemy, 50, 400, 320, "-400"},
    {"reflection after the minimum hit", 400, 500, 0, 0, 1, 1, Attacker::Enemy, 50, 1, 400, "-1"},
    {"a dodge reflects whatever the stat", 400, 0, 0, 50, 0, 1, Attacker::Enemy, 50, 0, 400,
     "miss"},
    {"no dodge above the chance", 400, 0, 0, 50, 0, 1, Attacker::Enemy, 51, 400, 0, "-400"},
    {"a boss takes 80 % of the reflection", 1000, 0, 0, 0, 1, 1, Attacker::Boss, 50, 1000, 800,
     "-1000"},
    {"a shooter that is gone takes nothing", 400, 0, 0, 0, 1, 1, Attacker::Gone, 50, 400, 0,
     "-400"},
    {"the strongest attack saturates", INT32_MAX, 0, 0, 0, 0, 1, Attacker::Enemy, 50, 1000, 0,
     "-2147483647"},
    // Shop skills take defence down without a floor; the difference saturates.
    {"defence at the bottom of its width lets the whole hit through", 400,
     std::numeric_limits<int64_t>::min(), 0, 0, 0, 1, Attacker::Enemy, 50, 1000, 0, "-2147483647"},
};

// Runs each row in its own world, so that no floating number, scripted draw or lost health carries
// over to the next.
TEST(CombatHeroHits, EnemyHitOnTheHero) {
    for (const EnemyHitCase& c : kEnemyHits) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.store->setInt(leaf::prefkey::trouble, c.trouble);
        leaf::Parameter* shooter = nullptr;
        engine::GameObject* object = nullptr;
        if (c.attacker == Attacker::Boss) {
            leaf::BossFSM& b = w.addBoss(10000);
            shooter = &b.parameter, object = &b.gameObject();
        } else {
            leaf::FSM& e = w.addEnemy(10000);
            shooter = &e.parameter, object = &e.gameObject();
        }
        w.begin();
        w.passHitWindow();
        // Taken while the object is still alive, so the Gone row passes on a handle whose object
        // has since been destroyed.
        engine::ObjectHandle attacker = object->handle();
        if (c.attacker == Attacker::Gone) w.world.destroy(*object);
        playerParameter& p = w.hero->parameter;
        p.Defensive = c.Defensive;
        p.damageFree = c.damageFree;
        p.miss = c.miss;
        p.behurt = c.behurt;
        p.maxhealth = p.health = 1000;
        w.world.random().script({c.dodgeDraw});
        leaf::applyEnemyHit(*w.hero, c.D, attacker);
        EXPECT_EQ(1000 - p.health, c.heroLoss);
        // For the Gone row this reads the destroyed enemy's record, which works only because no
        // tick has run since the destruction.
        EXPECT_EQ(10000 - shooter->health, c.attackerLoss);
        EXPECT_EQ(w.lastFloatingText(), c.number);
    }
}

// Once health is 0, a hit changes nothing and shows no number, but its log line is still written.
TEST(CombatHeroHits, DeadHeroIgnoresHits) {
    CombatWorld w;
    w.begin();
    w.hero->parameter.health = 0;
    w.hero->behurt(500);
    w.hero->behurt(0);
    EXPECT_EQ(w.hero->parameter.health, 0);
    EXPECT_EQ(w.lastFloatingText(), "");
    EXPECT_TRUE(w.world.log().contains("人物damage：500"));
}

TEST(CombatHeroHits, HealthBarFollowsHits) {
    CombatWorld w;
    w.begin();
    // The full length comes from the bar's starting scale in the fixture. The later checks are
    // fractions of it, so the test stops here if it is wrong.
    ASSERT_FLOAT_EQ(w.hero->bloodLength(), 2.0f);
    playerParameter& p = w.hero->parameter;
    p.maxhealth = 1000;
    p.health = 1000;
    w.hero->behurt(225);
    EXPECT_EQ(p.health, 775);
    EXPECT_FLOAT_EQ(w.barScale(), 2.0f * 0.775f);
    // Far more than the 775 left: health stops at 0 and the bar at zero length instead of turning
    // negative.
    w.hero->behurt(5000);
    EXPECT_EQ(p.health, 0);
    EXPECT_FLOAT_EQ(w.barScale(), 0);
}

struct HealCase {
    const char* name;
    int64_t health;
    int64_t maxhealth;
    int32_t life;
    int64_t after;
};

// A heal adds life and then limits the result to the maximum, so even a heal of 0 pulls 1200 down
// to 1000. In the last row a plain sum would overflow 64 bits before the limit could apply.
const HealCase kHeals[] = {
    {"healing stops at the maximum", 980, 1000, 50, 1000},
    {"healing below the maximum adds", 900, 1000, 50, 950},
    {"a dead hero's health fills too", 0, 1000, 30, 30},
    {"health above the maximum is cut back", 1200, 1000, 0, 1000},
    {"no wrap at the 64-bit top", std::numeric_limits<int64_t>::max() - 5,
     std::numeric_limits<int64_t>::max(), 50, std::numeric_limits<int64_t>::max()},
};

// Shop skills take the maximum below 0 and the health with it; what a heal shows is worked out
// without wrapping.
TEST(CombatHeroHits, HealingFarBelowZeroShowsWhatItAdds) {
    CombatWorld w;
    w.begin();
    playerParameter& p = w.hero->parameter;
    // The gap between these two values does not fit in 64 signed bits, so working out the room
    // left as maximum minus health would overflow.
    p.health = std::numeric_limits<int64_t>::min();
    p.maxhealth = std::numeric_limits<int64_t>::max();
    w.hero->addblood(50);
    EXPECT_EQ(p.health, std::numeric_limits<int64_t>::min() + 50);
    EXPECT_EQ(w.lastFloatingText(), "+50");
}

TEST(CombatHeroHits, Healing) {
    for (const HealCase& c : kHeals) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.begin();
        playerParameter& p = w.hero->parameter;
        p.health = c.health;
        p.maxhealth = c.maxhealth;
        w.hero->addblood(c.life);
        EXPECT_EQ(p.health, c.after);
        // The bar is redrawn by healing as well: 950 of 1000 gives 1.9 of the full 2.0.
        EXPECT_FLOAT_EQ(w.barScale(),
                        2.0f * static_cast<float>(c.after) / static_cast<float>(c.maxhealth));
    }
}

}  // namespace
}  // namespace leafroad_test
