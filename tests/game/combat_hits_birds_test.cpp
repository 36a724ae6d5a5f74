// The companion birds: the damage of their shots from the bird bonus and their skill's level,
// the attack-speed cap, their animation speed, their shots, the blue shot's freeze, and the
// birds a restored run brings back.
#include <climits>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/combat/birds.h"
#include "game/combat/biredattack.h"
#include "game/combat/blueattack.h"
#include "game/combat/bluebiredattack.h"
#include "game/combat/playerattackcontrol.h"
#include "tests/game/combat_fixture.h"

namespace {

using leafroad_test::CombatHitsTest;

enum class Bird { Red, Blue, BlueShot };

class CompanionBirds : public CombatHitsTest {
protected:
    CompanionBirds() { hero->skills.resize(41); }

    void setLevels(int32_t red, int32_t blue) {
        hero->skills[leaf::kRedBirdSkill].skillLV = red;
        hero->skills[leaf::kBlueBirdSkill].skillLV = blue;
    }
    engine::GameObject& make(Bird kind) {
        engine::GameObject& obj = world.create("bird");
        if (kind == Bird::Red) obj.add<leaf::biredattack>();
        if (kind == Bird::Blue) obj.add<leaf::bluebiredattack>();
        if (kind == Bird::BlueShot) obj.add<leaf::blueattack>();
        return obj;
    }
    leaf::playerParameter& stats() { return hero->parameter; }
};

// A restored run brings back a bird for each bird skill with a level, each as strong as its
// level makes it: 1000 a level for the red bird, 800 for the blue one, plus the bird bonus.
TEST_F(CompanionBirds, RestoredRunSpawnsTheLevelledBirds) {
    const struct {
        int32_t red, blue, bonus;
        bool hasRed, hasBlue;
        int32_t redShot, blueShot;
    } cases[] = {
        {3, 2, 500, true, true, 3500, 2100},
        {0, 1, 0, false, true, 0, 800},
        {1, 0, 0, true, false, 1000, 0},
        {0, 0, 0, false, false, 0, 0},
    };
    auto red = templateOf<leaf::biredattack>("B1 Red Sheet_0 Variant");
    auto blue = templateOf<leaf::bluebiredattack>("Bird 2 Blue_0 Variant");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "levels " << c.red << ", " << c.blue);
        setLevels(c.red, c.blue);
        stats().callattackadd = c.bonus;

        leaf::CompanionBirds birds = leaf::spawnCompanionBirds(world, hero->skills, red, blue);
        world.tick();

        ASSERT_EQ(static_cast<bool>(birds.red), c.hasRed);
        ASSERT_EQ(static_cast<bool>(birds.blue), c.hasBlue);
        if (c.hasRed) {
            EXPECT_EQ(birds.red->position(), (engine::Vec3{-2.05f, -0.44f, 0}));
            EXPECT_EQ(birds.red->get<leaf::biredattack>()->attacknumber, c.redShot);
            world.destroy(*birds.red.get());
        }
        if (c.hasBlue) {
            EXPECT_EQ(birds.blue->position(), (engine::Vec3{-2.05f, 0.1303836f, 0}));
            EXPECT_EQ(birds.blue->get<leaf::bluebiredattack>()->attacknumber, c.blueShot);
            world.destroy(*birds.blue.get());
        }
    }
}

TEST_F(CompanionBirds, NothingSpawnsFromAShortSkillListOrWithoutTemplates) {
    std::vector<leaf::SkillItem> shortList(34);
    shortList[33].skillLV = 1;
    auto red = templateOf<leaf::biredattack>("red");
    auto blue = templateOf<leaf::bluebiredattack>("blue");
    leaf::CompanionBirds birds = leaf::spawnCompanionBirds(world, shortList, nullptr, blue);
    EXPECT_FALSE(birds.red);
    EXPECT_FALSE(birds.blue);
}

// A further pick, or a new bird bonus, strengthens the bird from its next tick on.
TEST_F(CompanionBirds, ShotDamageFollowsEveryTick) {
    setLevels(1, 1);
    auto& red = *make(Bird::Red).get<leaf::biredattack>();
    auto& blue = *make(Bird::Blue).get<leaf::bluebiredattack>();
    world.tick();
    EXPECT_EQ(red.attacknumber, 1000);
    EXPECT_EQ(blue.attacknumber, 800);
    setLevels(3, 2);
    stats().callattackadd = 50;
    world.tick();
    EXPECT_EQ(red.attacknumber, 3050);
    EXPECT_EQ(blue.attacknumber, 1650);
    stats().callattackadd = INT_MAX - 100;
    world.tick();
    EXPECT_EQ(red.attacknumber, INT_MAX);
}

// The red bird and the blue shot turn bird attack speed above 500 into 50 bird damage a point,
// saturating; the blue bird leaves it alone.
TEST_F(CompanionBirds, AttackSpeedCap) {
    const struct {
        Bird kind;
        int32_t speed, bonus;
        int32_t speedAfter, bonusAfter;
    } cases[] = {
        {Bird::Red, 520, 0, 500, 1000},
        {Bird::Red, 500, 0, 500, 0},
        {Bird::BlueShot, 520, 7, 500, 1007},
        {Bird::Blue, 520, 0, 520, 0},
        {Bird::Red, 600, INT_MAX - 10, 500, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", speed "
                                        << c.speed << ", bonus " << c.bonus);
        engine::GameObject& bird = make(c.kind);
        world.tick();  // the bird starts, with the cap not yet due
        stats().callattackspeed = c.speed;
        stats().callattackadd = c.bonus;
        world.tick();
        EXPECT_EQ(stats().callattackspeed, c.speedAfter);
        EXPECT_EQ(stats().callattackadd, c.bonusAfter);
        world.destroy(bird);
    }
}

// The red bird and the blue shot animate at whole hundreds of bird attack speed plus the run's
// speed factor; the blue bird at the speed factor alone.
TEST_F(CompanionBirds, AnimationSpeed) {
    const struct {
        Bird kind;
        float speed;
    } cases[] = {{Bird::Red, 4}, {Bird::BlueShot, 4}, {Bird::Blue, 2}};
    run->Multiplier = 2;
    stats().callattackspeed = 299;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine::GameObject& bird = make(c.kind);
        auto& birdAnimator = bird.add<engine::Animator>();
        world.tick();
        world.tick();
        EXPECT_EQ(birdAnimator.speed, c.speed);
        world.destroy(bird);
    }
}

// Each bird's "attack" event fires one shot from its own fixed point, carrying its damage.
TEST_F(CompanionBirds, AttackEventFiresAShotCarryingTheDamage) {
    setLevels(2, 2);
    auto redShot = templateOf<leaf::playerattackcontrol>("red shot");
    auto blueShot = templateOf<leaf::blueattack>("blue shot");
    auto& red = *make(Bird::Red).get<leaf::biredattack>();
    auto& blue = *make(Bird::Blue).get<leaf::bluebiredattack>();
    red.attackbox = redShot;
    blue.attackbox = blueShot;
    world.tick();

    EXPECT_TRUE(red.gameObject().sendMessage("attack"));
    EXPECT_TRUE(blue.gameObject().sendMessage("attack"));

    engine::GameObject* r = world.find("red shot(Clone)");
    engine::GameObject* b = world.find("blue shot(Clone)");
    ASSERT_TRUE(r && b);
    EXPECT_EQ(r->position(), (engine::Vec3{-1.539f, -1.564f, 0}));
    EXPECT_EQ(b->position(), (engine::Vec3{-1.539f, -1.328f, 0}));
    EXPECT_EQ(r->get<leaf::playerattackcontrol>()->boxattack, 2000);
    EXPECT_EQ(b->get<leaf::blueattack>()->boxattack, 1600);
}

// The blue shot deals boxattack by the target's rule and freezes it on draws 0 and 1 of 0 … 9.
TEST_F(CompanionBirds, BlueShotFreezesOnTwoDrawsInTen) {
    for (bool isBoss : {false, true}) {
        for (int draw = 0; draw < 10; ++draw) {
            SCOPED_TRACE(testing::Message() << (isBoss ? "boss" : "enemy") << ", draw " << draw);
            leaf::UnitMachine& target = isBoss ? static_cast<leaf::UnitMachine&>(boss(1000))
                                               : static_cast<leaf::UnitMachine&>(enemy(1000));
            auto& shot = *make(Bird::BlueShot).get<leaf::blueattack>();
            shot.boxattack = 100;
            settle();
            world.random().script({draw});

            shot.onCollisionEnter(target.gameObject());

            EXPECT_EQ(target.record().health, isBoss ? 920 : 900);
            EXPECT_EQ(target.record().noattacktime > 0, draw <= 1);
            EXPECT_TRUE(shot.gameObject().destroyed());
            world.destroy(target.gameObject());
            world.tick();
        }
    }
}

}  // namespace
