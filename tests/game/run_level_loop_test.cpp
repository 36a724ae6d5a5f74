// The run controller's level loop: the run start, the level-start growth, the wave and boss
// spawns, the shop cadence, the book rolls and the menu's time scale.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "game/data/pref_keys.h"
#include "tests/game/run_waves.h"
#include "tests/game/run_world.h"

namespace leafroad_test {
namespace {

// Drives the run controller through world ticks and checks what a level start does to the hero,
// the road and the counters. The fixture loads the run and ticks once, and playTo then ends wave
// after wave until the wanted level is being fought. LvNumber is already one past the label of the
// level on the road, so level 1 is fought with LvNumber 2. The spawn and book tests go round the
// loop: they set the counters or books themselves and call emptycome or UpdateEmpty directly.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

class LevelLoop : public ::testing::Test {
protected:
    void SetUp() override {
        rw.load();
        rw.world.tick();  // first frame: the hooks have run, the loop waits for the talent pick
    }

    // Starts the run and plays until the level labelled `label` is being fought.
    void playTo(int32_t label) {
        rw.run().startgame = true;
        rw.world.tick();
        // LvNumber moves on as soon as a level starts, so the loop ends at label + 1: playTo(5)
        // returns with LvNumber 6 and level 5's wave still on the road. A pass that meets the shop
        // leaves LvNumber alone, and the next pass goes on from there.
        while (rw.run().LvNumber <= label) {
            endWave(rw.world, rw.run());
            rw.run().pausegame = false;  // leaves a shop the way its leave button does
            rw.world.tick();
        }
    }

    // An ordinary enemy keeps its FSM on the child UnitRoot, not on the unit itself. The count
    // check only records a failure, so the throw is what keeps an empty road from being
    // dereferenced.
    leaf::FSM& onlyEnemy() {
        auto units = roadUnits(rw.world);
        EXPECT_EQ(units.size(), 1u);
        if (units.empty() || !units.front()->findChild("UnitRoot"))
            throw std::logic_error("no enemy");
        return *units.front()->findChild("UnitRoot")->get<leaf::FSM>();
    }

    RunWorld rw;
};

TEST_F(LevelLoop, WaitsForTheTalentPick) {
    for (int i = 0; i < 5; ++i) rw.world.tick();
    EXPECT_EQ(rw.run().LvNumber, 0);
    EXPECT_EQ(rw.run().EmptyNum, 0);
    EXPECT_TRUE(roadUnits(rw.world).empty());
}

TEST_F(LevelLoop, TalentPickStartsLevelOneAndItsWaveInOneTick) {
    leaf::gamecontrol& run = rw.run();
    run.startgame = true;
    rw.world.random().script({1});
    rw.world.tick();

    EXPECT_EQ(run.LvNumber, 2);
    EXPECT_FALSE(run.startgame);
    EXPECT_EQ(run.lv->text, "第1关");
    EXPECT_TRUE(run.begingame->gameObject().activeSelf());
    EXPECT_EQ(run.EmptyNum, 1);
    EXPECT_EQ(run.nowempty, 1);
    leaf::FSM& enemy = onlyEnemy();
    // Level 1's wave is built after LvNumber has become 2, so N is 2 here: 70 x (2 - 1) = 70 extra
    // health and 10 x 2 + 10 = 30 attack.
    EXPECT_EQ(enemy.parameter.health, kStubEnemyHealth + 70);
    EXPECT_EQ(enemy.parameter.maxhealth, kStubEnemyHealth + 70);
    EXPECT_EQ(enemy.parameter.attack, 30);
    EXPECT_EQ(enemy.gameObject().parent()->position(), (engine::Vec3{3.744263f, -2.013793f, 0}));

    const leaf::playerParameter& p = rw.stats();
    EXPECT_EQ(p.lv, 1);
    EXPECT_EQ(p.attack, 30);
    EXPECT_EQ(p.health, kStubHeroHealth + 100);
    EXPECT_EQ(p.maxhealth, kStubHeroHealth + 100);
    EXPECT_EQ(p.Defensive, 2);
    EXPECT_FLOAT_EQ(p.mokang, 2.0f);
    // The logged nowempty is 0 although it ends at 1: the line is written once the wave's size is
    // set but before its enemy is counted.
    EXPECT_TRUE(rw.world.log().contains("EmptyNum:1,nowempty:0"));
}

// The 64-bit stats carry into the high word and stop at the top instead of wrapping.
TEST_F(LevelLoop, LevelGrowthIsSixtyFourBitAndSaturates) {
    struct Case {
        int64_t attack, expected;
    };
    // A level start adds 10 attack. 0xFFFFFFFA + 10 carries into bit 32, the second case passes
    // the signed 32-bit limit by 5, and the last has room for only 5 and stops at kMax64.
    const Case cases[] = {
        {0xFFFFFFFALL, 0x100000004LL},
        {std::numeric_limits<int32_t>::max() - 5LL, std::numeric_limits<int32_t>::max() + 5LL},
        {kMax64 - 5, kMax64},
    };
    for (const Case& c : cases) {
        rw.stats().attack = c.attack;
        // With both counters at zero the next tick starts a level. LvNumber is put back to 3 so
        // that each case grows by the same ordinary level, and away from 0 the loop does not wait
        // for the talent pick.
        rw.run().EmptyNum = 0;
        rw.run().nowempty = 0;
        rw.run().LvNumber = 3;
        rw.world.tick();
        EXPECT_EQ(rw.stats().attack, c.expected) << c.attack;
        endWave(rw.world, rw.run());
    }
}

// A level number at the top of its width (a long run, or a save that says so) stays there.
TEST_F(LevelLoop, TheLevelNumberStopsAtTheTopOfItsWidth) {
    rw.run().EmptyNum = 0;
    rw.run().nowempty = 0;
    rw.run().LvNumber = kMax32;
    rw.world.tick();
    // The hero's lv takes the number from before the step, as at the first level, where lv is 1
    // and LvNumber 2. Here both end at kMax32, because one more would overflow.
    EXPECT_EQ(rw.run().LvNumber, kMax32);
    EXPECT_EQ(rw.stats().lv, kMax32);
}

TEST_F(LevelLoop, WavesGrowToTenAndEveryTenthLevelNumberIsABoss) {
    playTo(1);
    struct Expect {
        int32_t label;
        size_t units;
        bool boss;
    };
    // The boss is chosen by LvNumber, one past the label, so labels 9 and 19 are numbers 10 and
    // 20. Labels must rise from row to row, since the rows share one run that only moves forward.
    const Expect cadence[] = {{1, 1, false},   {2, 2, false},   {8, 8, false}, {9, 1, true},
                              {10, 10, false}, {14, 10, false}, {19, 1, true}, {20, 10, false}};
    for (const Expect& e : cadence) {
        while (rw.run().LvNumber <= e.label) {
            endWave(rw.world, rw.run());
            rw.run().pausegame = false;
            rw.world.tick();
        }
        ASSERT_EQ(rw.run().LvNumber, e.label + 1);
        auto units = roadUnits(rw.world);
        // This has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(units.size(), e.units) << "level " << e.label;
        EXPECT_EQ(units.front()->get<leaf::BossFSM>() != nullptr, e.boss) << "level " << e.label;
        EXPECT_EQ(rw.run().EmptyNum, static_cast<int32_t>(e.units));
        EXPECT_EQ(rw.run().nowempty, static_cast<int32_t>(e.units));
    }
}

TEST_F(LevelLoop, TheShopStopsOnceAfterLevelFiveAndLevelSixFollowsWithoutASecond) {
    playTo(5);
    endWave(rw.world, rw.run());
    rw.world.tick();
    leaf::gamecontrol& run = rw.run();
    EXPECT_TRUE(run.pausegame);
    EXPECT_EQ(run.LvNumber, 6);
    EXPECT_EQ(countNamed(rw.world, "shop(Clone)"), 1);
    EXPECT_EQ(countNamed(rw.world, "shopPeople(Clone)"), 1);
    EXPECT_EQ(rw.world.find("shop(Clone)")->position(), (engine::Vec3{4.5f, -2.003793f, 0}));

    for (int i = 0; i < 10; ++i) rw.world.tick();
    EXPECT_EQ(run.LvNumber, 6);
    EXPECT_EQ(countNamed(rw.world, "shop(Clone)"), 1);

    // LvNumber is still 6, the value at which the shop came, so the number alone cannot tell the
    // loop to go on. The next tick must start level 6 and not stop again.
    run.pausegame = false;
    rw.world.tick();
    EXPECT_EQ(run.LvNumber, 7);
    EXPECT_EQ(run.lv->text, "第6关");
    EXPECT_EQ(countNamed(rw.world, "shop(Clone)"), 1);
    EXPECT_EQ(roadUnits(rw.world).size(), 6u);
}

// Level and difficulty name a spawn case, in test names and in what ctest prints.
std::string levelCaseName(int32_t level, int32_t trouble) {
    return "level" + std::to_string(level) + "_difficulty" + std::to_string(trouble);
}

struct BossCase {
    int32_t N;
    int32_t trouble;
    int32_t maxhealth;
    int32_t attack;
};

// gtest finds this through the argument's namespace, so it must stay beside BossCase; without it a
// failing case would be printed as raw bytes.
void PrintTo(const BossCase& c, std::ostream* os) {
    *os << levelCaseName(c.N, c.trouble);
}

// LevelLoop is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class BossSpawn : public LevelLoop, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossSpawn, HealthAndAttackFollowLevelAndDifficulty) {
    const BossCase& c = GetParam();
    // The difficulty is stored after the fixture has loaded the run, so the case holds only if the
    // spawn takes it from the store and not from a value kept since loading.
    rw.store->setInt(leaf::prefkey::trouble, c.trouble);
    leaf::gamecontrol& run = rw.run();
    run.LvNumber = c.N;
    run.EmptyNum = 1;
    run.emptycome();
    auto units = roadUnits(rw.world);
    ASSERT_EQ(units.size(), 1u);
    const leaf::BossParameter& p = units.front()->get<leaf::BossFSM>()->parameter;
    EXPECT_EQ(p.maxhealth, c.maxhealth);
    EXPECT_EQ(p.health, c.maxhealth);
    EXPECT_EQ(p.attack, c.attack);
    EXPECT_EQ(units.front()->transform.localEuler, (engine::Vec3{0, -180, 0}));
    EXPECT_EQ(run.EmptyNum, 1);
    EXPECT_EQ(run.nowempty, 1);
}

// The rows fit 800 x N health and 10 N + 150 attack at 10 and 90, and 2800 x N and 60 N + 150 at
// 100 and 20000. Difficulty 2 multiplies health by 10 and attack by 3, difficulty 3 by 50 and 10,
// while 0 and 4 count as 1. N 10 at difficulty 2 gives 8000 x 10 = 80000 and 250 x 3 = 750.
INSTANTIATE_TEST_SUITE_P(
    Levels, BossSpawn,
    ::testing::Values(BossCase{10, 1, 8000, 250}, BossCase{10, 2, 80000, 750},
                      BossCase{10, 3, 400000, 2500}, BossCase{10, 0, 8000, 250},
                      BossCase{10, 4, 8000, 250}, BossCase{90, 1, 72000, 1050},
                      BossCase{100, 1, 280000, 6150}, BossCase{100, 3, 14000000, 61500},
                      // 2800 x N x 50 leaves the 32-bit range; the record keeps the top.
                      BossCase{20000, 3, kMax32, 12001500}),
    [](const auto& named) { return levelCaseName(named.param.N, named.param.trouble); });

struct GrowthCase {
    int32_t N;
    int32_t trouble;
    int32_t health;
    int32_t attack;
};

void PrintTo(const GrowthCase& c, std::ostream* os) {
    *os << levelCaseName(c.N, c.trouble);
}

class EnemyGrowth : public LevelLoop, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(EnemyGrowth, FollowsTheLevelRangeAndDifficulty) {
    const GrowthCase& c = GetParam();
    rw.store->setInt(leaf::prefkey::trouble, c.trouble);
    leaf::gamecontrol& run = rw.run();
    run.LvNumber = c.N;
    // One enemy is asked for because onlyEnemy expects exactly one, whatever wave the level would
    // bring in play.
    run.EmptyNum = 1;
    run.emptycome();
    const leaf::Parameter& p = onlyEnemy().parameter;
    // In the rows from 41 up, difficulty adds 100, 1000 or 10000 x (N - 1) health. N 41 at
    // difficulty 2 gives 100 + 2800 + 40000 = 42900; at 39 difficulty changes nothing.
    EXPECT_EQ(p.health, c.health);
    EXPECT_EQ(p.maxhealth, c.health);
    // Attack gains 10, 50 or 70 x (N - 40) in the rows from 41 to 99, and 100, 250 or 470 x (N -
    // 100) in those from 101. N 99 at difficulty 2 gives 1000 + 50 x 59 = 3950; N 151 at
    // difficulty 3 gives 1520 + 470 x 51 = 25490.
    EXPECT_EQ(p.attack, c.attack);
}

// The stub enemy starts with 100 health; every enemy gets 70 x (N - 1) and attack 10 N + 10.
// Level numbers that are multiples of ten bring the boss instead.
INSTANTIATE_TEST_SUITE_P(
    Levels, EnemyGrowth,
    ::testing::Values(GrowthCase{39, 1, 2760, 400}, GrowthCase{39, 3, 2760, 400},
                      GrowthCase{41, 1, 6900, 430}, GrowthCase{41, 2, 42900, 470},
                      GrowthCase{41, 3, 402900, 490}, GrowthCase{99, 1, 16760, 1590},
                      GrowthCase{99, 2, 104960, 3950}, GrowthCase{99, 3, 986960, 5130},
                      GrowthCase{99, 0, 16760, 1590}, GrowthCase{101, 1, 17100, 1120},
                      GrowthCase{101, 2, 107100, 1270}, GrowthCase{101, 3, 1007100, 1490},
                      GrowthCase{151, 1, 25600, 6620}, GrowthCase{151, 2, 160600, 14270},
                      GrowthCase{151, 3, 1510600, 25490},
                      // 10000 x (N - 1) leaves the 32-bit range; the record keeps the top.
                      GrowthCase{300001, 3, kMax32, 143953490}),
    [](const auto& named) { return levelCaseName(named.param.N, named.param.trouble); });

TEST_F(LevelLoop, AWaveHasAtMostTenEnemiesInARowAlongTheRoad) {
    leaf::gamecontrol& run = rw.run();
    run.LvNumber = 33;
    run.EmptyNum = 32;
    run.emptycome();
    auto units = roadUnits(rw.world);
    ASSERT_EQ(units.size(), 10u);
    // nowempty holds the ten that were made, not the 32 asked for. They stand one unit apart, the
    // last at x 12.744263.
    EXPECT_EQ(run.nowempty, 10);
    for (size_t i = 0; i < units.size(); ++i)
        EXPECT_FLOAT_EQ(units[i]->position().x, 3.744263f + static_cast<float>(i));
}

// The book is a pointer to member, so one test body serves all three. Every row states all three
// stats, which also catches a roll that moves the wrong one.
struct BookCase {
    int32_t leaf::playerParameter::*book;
    int draw;
    int64_t maxhealth, attack;
    int32_t attackspeed;
};

// The book and the draw name a roll case.
std::string bookCaseName(const BookCase& c) {
    // Whatever is neither life nor attack is called speed, so a further book needs its own arm.
    // Book and draw together must stay unique, as gtest refuses duplicate parameter names.
    const char* book = c.book == &leaf::playerParameter::lifebook     ? "life"
                       : c.book == &leaf::playerParameter::attackbook ? "attack"
                                                                      : "speed";
    return std::string(book) + "_book_draw" + std::to_string(c.draw);
}
void PrintTo(const BookCase& c, std::ostream* os) {
    *os << bookCaseName(c);
}

class BookRolls : public LevelLoop, public ::testing::WithParamInterface<BookCase> {};

// Each book rolls once per level however often it was taken; health is never rolled.
TEST_P(BookRolls, MoveTheirStatUpDownOrNotAtAll) {
    const BookCase& c = GetParam();
    leaf::playerParameter& p = rw.stats();
    p.*(c.book) = 3;
    // There is one draw for each of the three copies, so the two left over afterwards show that
    // the copies share a single roll.
    rw.world.random().script({c.draw, c.draw, c.draw});
    rw.run().UpdateEmpty(4);
    EXPECT_EQ(rw.world.random().scriptedLeft(), 2u);
    EXPECT_EQ(p.maxhealth, c.maxhealth);
    EXPECT_EQ(p.attack, c.attack);
    EXPECT_EQ(p.attackspeed, c.attackspeed);
    EXPECT_EQ(p.health, kStubHeroHealth);
    EXPECT_EQ(rw.run().EmptyNum, 4);
}

constexpr auto kLife = &leaf::playerParameter::lifebook;
constexpr auto kAttack = &leaf::playerParameter::attackbook;
constexpr auto kSpeed = &leaf::playerParameter::attackspeedbook;

// The draws sit on the edges of the bands: up to 59 raises the stat, 60 to 89 lowers it by half as
// much, and from 90 it stays. From 1000, 20 and 100 the steps are +100 or -50, +20 or -10, and +4
// or -2.
INSTANTIATE_TEST_SUITE_P(
    Draws, BookRolls,
    ::testing::Values(BookCase{kLife, 0, 1100, 20, 100}, BookCase{kLife, 59, 1100, 20, 100},
                      BookCase{kLife, 60, 950, 20, 100}, BookCase{kLife, 89, 950, 20, 100},
                      BookCase{kLife, 90, 1000, 20, 100}, BookCase{kAttack, 59, 1000, 40, 100},
                      BookCase{kAttack, 60, 1000, 10, 100}, BookCase{kAttack, 99, 1000, 20, 100},
                      BookCase{kSpeed, 0, 1000, 20, 104}, BookCase{kSpeed, 89, 1000, 20, 98},
                      BookCase{kSpeed, 90, 1000, 20, 100}),
    [](const auto& named) { return bookCaseName(named.param); });

TEST_F(LevelLoop, MenuButtonsSetTheTimeScaleAndLeaveTheSpeedFactor) {
    leaf::gamecontrol& run = rw.run();
    run.Multiplier = 3;
    for (float before : {0.0f, 0.5f, 1.0f, 2.0f}) {
        rw.world.setTimeScale(before);
        run.menuopen();
        EXPECT_EQ(rw.world.time().timeScale, 0.0f);
        EXPECT_TRUE(run.menu->activeSelf());
        run.nextgame();
        // nextgame sets 1 outright and does not bring back the scale from before the menu, so even
        // 2 comes back as 1.
        EXPECT_EQ(rw.world.time().timeScale, 1.0f);
        EXPECT_FALSE(run.menu->activeSelf());
        rw.world.setTimeScale(before);
        run.stopgame();
        EXPECT_EQ(rw.world.time().timeScale, 0.0f);
        EXPECT_FALSE(run.menu->activeSelf());
    }
    EXPECT_EQ(run.Multiplier, 3);
}

// Records the named operations that reach its object.
class PageProbe : public engine::Behaviour {
public:
    bool message(std::string_view name) override {
        // The name is copied because the view need not outlive the call.
        heard.emplace_back(name);
        return true;
    }
    std::vector<std::string> heard;
};

TEST_F(LevelLoop, AnAdvertsShopRequestOpensTheShopPageOnce) {
    leaf::gamecontrol& run = rw.run();
    auto& probe = run.shoppage->add<PageProbe>();
    run.showshop = 1;
    run.coins = 345;
    rw.world.tick();
    EXPECT_TRUE(run.shoppage->activeSelf());
    // The tick uses the request up; a flag left at 1 would ask for the page again in the next
    // frame.
    EXPECT_EQ(run.showshop, 0);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"UpdateTianFu"}));
    EXPECT_EQ(run.coinnumber->text, "345");
}

TEST_F(LevelLoop, EndingTheRunSettlesAndDeletesTheRunSave) {
    // The save is put there first, so that its absence afterwards is Allend's doing.
    rw.store->setString(leaf::prefkey::PlayData, "{}");
    rw.run().LvNumber = 12;
    rw.run().Allend();
    EXPECT_TRUE(rw.run().deadpage->activeSelf());
    EXPECT_EQ(rw.run().deadnumber->text, "X0");
    EXPECT_FALSE(rw.store->hasKey(leaf::prefkey::PlayData));
}

TEST_F(LevelLoop, TheHomeButtonLoadsTheTitle) {
    bool built = false;
    // The builder only sets a flag, which shows that the scene was really built and not just
    // named.
    rw.world.registerScene("homepage", [&](engine::World&) { built = true; });
    rw.run().returnhomepage();
    rw.world.tick();
    EXPECT_TRUE(built);
    EXPECT_EQ(rw.world.sceneName(), "homepage");
}

}  // namespace
}  // namespace leafroad_test
