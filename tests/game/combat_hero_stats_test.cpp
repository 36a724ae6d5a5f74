// The hero's stats: composing them at the first frame, and the per-frame bounds, conversions,
// kill-counting tools, pet bonuses, regeneration and panel texts.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/data/pref_keys.h"
#include "tests/game/combat_fixture.h"

namespace leafroad_test {
namespace {

using leaf::playerParameter;

// The expected values are those after both ticks. Speed 350 gives up 50 points at 10 attack each:
// 20 + 500 = 520. A hema stack pays attack / 500 up to 50, so 100000 gives 200, cut to 50, and two
// stacks make 100. Panda does the same with defence / 400 and a limit of 10: 2000 gives 5, 40000
// gives 10.
struct StatCase {
    const char* name;
    std::function<void(playerParameter&)> arrange;
    int64_t attack;
    int64_t Defensive;
    int32_t attackspeed;
    int32_t miss;
    float damageFree;
};

// Each case starts from a hero of attack 20 and attack speed 100 that has had its first frame,
// sets a few stats and ticks twice, so an excess that came back would show.
const StatCase kStatCases[] = {
    {"speed 350 becomes 300 and 500 attack", [](auto& p) { p.attackspeed = 350; }, 520, 0, 300, 0,
     0},
    {"speed 300 is kept", [](auto& p) { p.attackspeed = 300; }, 20, 0, 300, 0, 0},
    {"reduction 0.85 is capped without defence", [](auto& p) { p.damageFree = 0.85f; }, 20, 0, 100,
     0, 0.8f},
    {"reduction 0.95 is capped with 1 defence", [](auto& p) { p.damageFree = 0.95f; }, 20, 1, 100,
     0, 0.8f},
    {"dodge 120 is 90", [](auto& p) { p.miss = 120; }, 20, 0, 100, 90, 0},
    {"attack and speed floors", [](auto& p) { p.attack = -5, p.attackspeed = 0; }, 1, 0, 1, 0, 0},
    {"hema stack pays attack / 500 in defence", [](auto& p) { p.attack = 10000, p.hema = 1; },
     10000, 20, 100, 0, 0},
    {"hema pays at most 50 a stack", [](auto& p) { p.attack = 100000, p.hema = 2; }, 100000, 100,
     100, 0, 0},
    {"panda stack pays defence / 400 in speed", [](auto& p) { p.Defensive = 2000, p.panda = 1; },
     20, 2000, 105, 0, 0},
    {"panda pays at most 10 a stack", [](auto& p) { p.Defensive = 40000, p.panda = 1; }, 20, 40000,
     110, 0, 0},
    {"speed tool pays at 100 kills", [](auto& p) { p.killtoolsNumber = 1, p.killNumber[0] = 100; },
     20, 0, 101, 0, 0},
    {"defence tools pay per counter that reached 10",
     [](auto& p) {
         // Two owned tools look at counters 0 and 1. Only the first has reached 10, so defence
         // rises by 2, and the second tick adds nothing more.
         p.killAddDefToolsNumber = 2;
         p.killAddDefNumber[0] = 10;
         p.killAddDefNumber[1] = 9;
     },
     20, 2, 100, 0, 0},
    {"a counter beyond the owned tools pays nothing",
     [](auto& p) { p.killAddDefToolsNumber = 1, p.killAddDefNumber[1] = 10; }, 20, 0, 100, 0, 0},
};

TEST(CombatHeroStats, PerFrameBoundsAndConversions) {
    for (const StatCase& c : kStatCases) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.begin();
        playerParameter& p = w.hero->parameter;
        c.arrange(p);
        w.tick(2);
        EXPECT_EQ(p.attack, c.attack);
        EXPECT_EQ(p.Defensive, c.Defensive);
        EXPECT_EQ(p.attackspeed, c.attackspeed);
        EXPECT_EQ(p.miss, c.miss);
        EXPECT_FLOAT_EQ(p.damageFree, c.damageFree);
    }
}

// A pet stack taken while its base stat sits near the bottom of its range takes back a bonus at
// the bottom of the 64-bit range; the stat saturates instead of overflowing (the sanitizer build
// reports the negation that used to wrap), and the next frame's bound lifts it to 1 again.
TEST(CombatHeroStats, PetStacksOnAStatNearItsBottomSaturate) {
    CombatWorld w;
    w.begin();
    playerParameter& p = w.hero->parameter;
    // A stack is worth defence / 400, here about -2.25e16, and the limit of 10 holds only upwards.
    // A thousand stacks come to about -2.25e19, past the 64-bit minimum of about -9.2e18.
    p.Defensive = -9'000'000'000'000'000'000;
    p.panda = 1000;
    w.tick(1);
    // A changed stack count makes the frame take the old bonus off and put the new one on. Taking
    // it off means negating the 64-bit minimum, which has no positive counterpart in that type.
    ++p.panda;
    w.tick(1);
    // Within a frame the floor of 1 is applied before the pet conversion, so this tick still ends
    // at the 32-bit minimum and only the next one shows 1.
    EXPECT_EQ(p.attackspeed, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(p.pandaaddnumberpre, 1001);
    w.tick(1);
    EXPECT_EQ(p.attackspeed, 1);
}

TEST(CombatHeroStats, KillToolCounterResetsWhenItPays) {
    CombatWorld w;
    w.begin();
    playerParameter& p = w.hero->parameter;
    p.killAddbooldToolsNumber = 1;
    // Paying at 20 kills clears the counter, so three ticks add 100 health once; a counter left
    // standing would have added 300.
    p.killAddbooldNumber[0] = 20;
    w.tick(3);
    EXPECT_EQ(p.maxhealth, kHeroHealth + 100);
    EXPECT_EQ(p.killAddbooldNumber[0], 0);
}

TEST(CombatHeroStats, DogStacksFollowTheStackCountOnly) {
    CombatWorld w;
    w.begin();
    playerParameter& p = w.hero->parameter;
    p.attack = 1000;
    p.maxhealth = 50000;
    // One stack is worth maxhealth / 1000, here 50. When the second arrives, the frame takes off
    // 50 x 1 and adds 50 x 2: 1050 - 50 + 100 = 1100.
    p.dog = 1;
    w.tick();
    EXPECT_EQ(p.attack, 1050);
    p.dog = 2;
    w.tick();
    EXPECT_EQ(p.attack, 1100);
    // More health changes nothing until the stack count changes again.
    p.maxhealth = 80000;
    w.tick(2);
    EXPECT_EQ(p.attack, 1100);
    // The old stacks come off at the new amount: 1100 - 80 x 2 + 80 x 3.
    p.dog = 3;
    w.tick();
    EXPECT_EQ(p.attack, 1180);
}

TEST(CombatHeroStats, NewRunComposesSkinTalentsAndFullHealth) {
    CombatWorld w;
    // The carried stats and the talents must be set before begin(), because its first frame
    // composes the hero's stats from them.
    leaf::save& s = w.carry();
    s.addattack = 5;
    s.adddef = 6;
    s.addhealth = 700;
    s.addref = 2;
    // Each talent stands at level 1, so the last term of the sums below is what one level gives:
    // 100 attack, 20 defence, 500 health, 10 regeneration.
    for (int n = 1; n <= 9; ++n) w.store->setInt(leaf::prefkey::tianfuLv(n), 1);
    w.begin();
    const playerParameter& p = w.hero->parameter;
    EXPECT_EQ(p.attack, 20 + 5 + 100);
    EXPECT_EQ(p.Defensive, 6 + 20);
    EXPECT_EQ(p.maxhealth, kHeroHealth + 700 + 500);
    EXPECT_EQ(p.health, p.maxhealth);
    EXPECT_EQ(p.reply, 2 + 10);
    EXPECT_EQ(p.vampire, 1);
    EXPECT_EQ(p.callattackadd, 300);
    EXPECT_EQ(p.behurt, 1);
    EXPECT_FLOAT_EQ(w.hero->Tianfu_adddef, 0.1f);
    EXPECT_TRUE(w.hero->inState(leaf::playerStateType::Run));
}

TEST(CombatHeroStats, ContinuedRunKeepsItsSavedStats) {
    CombatWorld w;
    w.carry().number = leaf::save::kContinuesStoredRun;
    // With a talent level in the store, composing the stats afresh could change them. The stored
    // 777 has to come through untouched, and health 5 of 900 is not refilled.
    w.store->setInt(leaf::prefkey::tianfuLv(1), 3);
    playerParameter stored;
    stored.attack = 777;
    stored.health = 5;
    stored.maxhealth = 900;
    w.hero->takeStoredRun(stored, w.hero->skills);
    w.begin();
    EXPECT_EQ(w.hero->parameter.attack, 777);
    EXPECT_EQ(w.hero->parameter.health, 5);
}

// The bonus in percent is the stored figure rounded to tenths, plus one point for each level above
// 1: 12.25 goes to 12.2, level 3 adds 2, and 14.2 % of 1000 is 142. An absent level counts as 0
// and so costs a point: 10 - 1 = 9 %, giving 1090.
struct PetCase {
    const char* name;
    float stored;
    int level;  // 0 leaves the level key absent
    int64_t attack;
};

// The hero starts at attack 1000, so the attack shows the bonus in tenths of a percent.
const PetCase kPetCases[] = {
    {"an exact half goes to the even tenth: 12.25 at level 3 is 14.2", 12.25f, 3, 1142},
    {"12.35 rounds up to 12.4", 12.35f, 1, 1124},
    {"a missing level key is one point less", 10.0f, 0, 1090},
    {"no bonus at level 1", 0.0f, 1, 1000},
};

TEST(CombatHeroStats, PetBonusRoundsToEvenTenths) {
    for (const PetCase& c : kPetCases) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.carry().petsnumber = 4;
        w.store->setFloat(leaf::prefkey::attackPush(4), c.stored);
        if (c.level) w.store->setInt(leaf::prefkey::petLV(4), c.level);
        w.hero->parameter.attack = 1000;
        w.begin();
        EXPECT_EQ(w.hero->parameter.attack, c.attack);
        // lastattack is the pet's share currently inside attack. A frame takes it off first and
        // then works out a new share from the bare stat.
        EXPECT_EQ(w.hero->lastattack, c.attack - 1000);
        EXPECT_EQ(w.hero->petsname, "pet4");
        // The bonus follows its base: 10 more base attack brings its share along.
        w.hero->parameter.attack += 10;
        w.tick();
        // In the first case 1152 - 142 leaves 1010, and 14.2 % of that is 143, so attack ends at
        // 1153 with lastattack at 143.
        EXPECT_EQ(w.hero->parameter.attack - w.hero->lastattack, 1010);
    }
}

TEST(CombatHeroStats, ContinuedRunDividesThePetOutOnce) {
    CombatWorld w;
    leaf::save& s = w.carry();
    s.number = leaf::save::kContinuesStoredRun;
    s.petsnumber = 1;
    w.store->setFloat(leaf::prefkey::attackPush(1), 10.0f);
    w.store->setInt(leaf::prefkey::petLV(1), 1);
    playerParameter stored;
    stored.attack = 1100;  // saved with the pet's 10 % inside
    // No health bonus is stored for this pet, so the maximum passes through the division
    // unchanged.
    stored.maxhealth = 5000;
    w.hero->takeStoredRun(stored, w.hero->skills);
    // Without the division the tick would add 10 % to a figure that already holds it, and the
    // attack would reach 1210.
    w.begin();
    // The first frame divided 1100 back to 1000, and its tick added the 100 again.
    EXPECT_EQ(w.hero->lastattack, 100);
    EXPECT_EQ(w.hero->parameter.attack, 1100);
    EXPECT_EQ(w.hero->parameter.maxhealth, 5000);
    w.tick(3);
    EXPECT_EQ(w.hero->parameter.attack, 1100);
}

struct RegenCase {
    int32_t multiplier;
    int64_t healed;
};

// A heal gives the 10 of reply. Two seconds bring 20 at factor 1 and 40 at factor 2, so the
// interval is one second divided by the factor.
TEST(CombatHeroStats, RegenerationIntervalShrinksWithSpeedFactor) {
    for (const RegenCase& c : {RegenCase{1, 20}, RegenCase{2, 40}}) {
        SCOPED_TRACE(c.multiplier);
        CombatWorld w;
        w.run->Multiplier = c.multiplier;
        w.begin();
        playerParameter& p = w.hero->parameter;
        p.reply = 10;
        p.maxhealth = 1000;
        p.health = 100;
        // Drops the time that begin() may have counted, so the ticks start on a full interval.
        // Steps of 0.25 are exact in binary and add up to it without rounding.
        w.hero->replytime = 0;
        w.tick(8, 0.25f);  // two seconds of game time
        EXPECT_EQ(p.health, 100 + c.healed);
    }
}

TEST(CombatHeroStats, TemporaryAttackEndsWhenItsTimeRunsOut) {
    CombatWorld w;
    w.begin();
    playerParameter& p = w.hero->parameter;
    p.attacktemp = 50;
    p.attacktemptime = 0.5f;
    // Two ticks use up the 0.5 seconds exactly, yet the bonus lasts through the second; the tick
    // that finds no time left clears it.
    w.tick(2, 0.25f);
    EXPECT_EQ(p.attacktemp, 50);
    w.tick(1, 0.25f);
    EXPECT_EQ(p.attacktemp, 0);
}

TEST(CombatHeroStats, PanelShowsEachStatInItsLabel) {
    CombatWorld w;
    auto label = [&] {
        return w.world.create("label").add<engine::UiText>().gameObject().ref<engine::UiText>();
    };
    leaf::playerFSM& h = *w.hero;
    h.attack = label(), h.miss = label(), h.Defensive = label(), h.blood_text = label();
    h.Critical_strike = label(), h.damage = label(), h.damageFree = label(), h.lv = label();
    h.recovery = label(), h.F_behurt = label(), h.boxnumber = label();
    engine::GameObject& tag = w.world.create("lvtag");
    tag.add<engine::WorldText>();
    h.Lvshow = tag.handle();
    w.begin();
    playerParameter& p = h.parameter;
    p.attack = 1500;
    // The panel shows the stats after the frame has bounded them, so dodge 120 reads 90 % and the
    // reduction of 0.95 reads 80 %.
    p.miss = 120;
    // Thousands keep one decimal, while millions are cut to whole ones: 2500000 reads 2M. Exactly
    // 1000000 still counts as thousands and reads 1000.0K.
    p.Defensive = 2500000;
    p.maxhealth = 1000000;
    p.bowattack = 0.5f;
    p.damage = 15.0f;
    p.damageFree = 0.95f;
    p.lv = 5;
    p.reply = 10;
    p.behurt = 3;
    h.add_box();
    w.tick();
    EXPECT_EQ(h.attack->text, "攻击：1.5K");
    EXPECT_EQ(h.miss->text, "躲避：90%");
    EXPECT_EQ(h.Defensive->text, "防御：2M");
    EXPECT_EQ(h.blood_text->text, "血量：1000.0K");
    EXPECT_EQ(h.Critical_strike->text, "暴击：50%");
    EXPECT_EQ(h.damage->text, "伤害:1.5K%");
    EXPECT_EQ(h.damageFree->text, "伤害减免:80%");
    EXPECT_EQ(h.lv->text, "等级：5");
    EXPECT_EQ(tag.get<engine::WorldText>()->text, "LV5");
    EXPECT_EQ(h.recovery->text, "生命回复:10/s");
    EXPECT_EQ(h.F_behurt->text, "反伤:3%");
    EXPECT_EQ(h.boxnumber->text, "拥有:1");
    // Fractions a run's purchases leave with many digits read with one decimal at most.
    p.bowattack = 0.1234567f;
    p.damageFree = 0.01366667f;
    w.tick();
    EXPECT_EQ(h.Critical_strike->text, "暴击：12.3%");
    EXPECT_EQ(h.damageFree->text, "伤害减免:1.4%");
}

// The panel is written only when a value changes: a changed stat, and a label put in place of
// another, still show the stat as it is.
TEST(CombatHeroStats, PanelFollowsChangedStatsAndReplacedLabels) {
    CombatWorld w;
    auto label = [&] {
        return w.world.create("label").add<engine::UiText>().gameObject().ref<engine::UiText>();
    };
    leaf::playerFSM& h = *w.hero;
    h.attack = label(), h.damageFree = label(), h.lv = label();
    w.begin();
    playerParameter& p = h.parameter;
    p.attack = 1500, p.damageFree = 0.25f, p.lv = 5;
    w.tick();
    EXPECT_EQ(h.attack->text, "攻击：1.5K");
    p.attack = 999, p.damageFree = 0.5f, p.lv = 6;
    w.tick();
    EXPECT_EQ(h.attack->text, "攻击：999");
    EXPECT_EQ(h.damageFree->text, "伤害减免:50%");
    EXPECT_EQ(h.lv->text, "等级：6");
    // The attack is still 999, so a check on the value alone would skip the write and leave the
    // new label without its text; a replaced label has to count as a change too.
    h.attack = label();
    w.tick();
    EXPECT_EQ(h.attack->text, "攻击：999");
}

}  // namespace
}  // namespace leafroad_test

namespace leafroad_test {
namespace {

// dressed is false only where the run is a continued one and the stored skin is 0; a new run
// dresses even with skin 0.
struct DressCase {
    const char* name;
    int32_t number;
    int skin;
    bool dressed;
};

TEST(CombatHeroStats, DressedFromTheCarriedOutfit) {
    const DressCase cases[] = {
        {"a new run", 0, 0, true},
        {"a continued run without a skin keeps its look", 1, 0, false},
        {"a continued run with a skin", 1, 2, true},
    };
    for (const DressCase& c : cases) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        leaf::save& s = w.carry();
        s.number = c.number;
        s.player_clothList1 = "robe";
        s.player_itemList11 = "Ward_1";
        s.player_hairList0 = "braid";
        s.player_hairList0clo = {1, 0, 0, 1};
        w.store->setInt(leaf::prefkey::skin, c.skin);
        auto& unit = w.world.create("Root", w.unit).add<engine::CharacterUnit>();
        // The unit is dressed by the time this call returns, before any tick, so the outfit, the
        // skin and the Root child are set up ahead of it.
        w.world.awakePending();
        EXPECT_EQ(unit.cloth[1], c.dressed ? "robe" : "");
        EXPECT_EQ(unit.items[11], c.dressed ? "Ward_1" : "");
        EXPECT_EQ(unit.hair[0], c.dressed ? "braid" : "");
        EXPECT_EQ(unit.hairColor[0] == (engine::Color{1, 0, 0, 1}), c.dressed);
    }
}

TEST(CombatHeroStats, OwnedSkillsFillTheToolSlotsInOrder) {
    CombatWorld w;
    leaf::playerFSM& h = *w.hero;
    for (int j = 0; j < 2; ++j) {
        engine::GameObject& slot = w.world.create("slot");
        // Starts hidden, so finding it active later shows that filling a slot also turns it on.
        slot.setActive(false);
        w.world.create("Image", &slot).add<engine::UiImage>();
        engine::GameObject& card = w.world.create("1", &slot);
        w.world.create("Image", &card).add<engine::UiImage>();
        w.world.create("Text (Legacy)", &card).add<engine::UiText>();
        w.world.create("Text (Legacy) (1)", &card).add<engine::UiText>();
        h.playtools.push_back(slot.handle());
        h.toolnumber.push_back(
            w.world.create("count").add<engine::UiText>().gameObject().ref<engine::UiText>());
    }
    h.skills = {
        {0, "unowned", "", "a", 0}, {1, "once", "one", "b", 1}, {2, "thrice", "three", "c", 3}};
    w.begin();
    for (int j = 0; j < 2; ++j) {
        // Skill 0 has no level and takes up no slot, so slot j holds skill j + 1.
        const leaf::SkillItem& skill = h.skills[j + 1];
        engine::GameObject& slot = *h.playtools[j].get();
        EXPECT_TRUE(slot.activeSelf());
        EXPECT_EQ(slot.findChild("Image")->get<engine::UiImage>()->sprite, skill.itempicture);
        EXPECT_EQ(slot.findChild("1/Text (Legacy)")->get<engine::UiText>()->text, skill.itemName);
        EXPECT_EQ(slot.findChild("1/Text (Legacy) (1)")->get<engine::UiText>()->text,
                  skill.iteminfo);
    }
    EXPECT_FALSE(h.toolnumber[0].owner()->activeSelf());  // one stack shows no counter
    EXPECT_TRUE(h.toolnumber[1].owner()->activeSelf());
    EXPECT_EQ(h.toolnumber[1]->text, "X3");
}

// A skill bought later takes its place in list order and moves the ones after it along.
TEST(CombatHeroStats, ToolSlotsFollowASkillBoughtAheadOfTheOwnedOnes) {
    CombatWorld w;
    leaf::playerFSM& h = *w.hero;
    // These slots have no stack counters and their cards no picture, so filling them has to work
    // without either.
    for (int j = 0; j < 2; ++j) {
        engine::GameObject& slot = w.world.create("slot");
        w.world.create("Image", &slot).add<engine::UiImage>();
        engine::GameObject& card = w.world.create("1", &slot);
        w.world.create("Text (Legacy)", &card).add<engine::UiText>();
        h.playtools.push_back(slot.handle());
    }
    h.skills = {{0, "first", "", "a", 0}, {1, "second", "", "b", 1}};
    w.begin();
    auto name = [&](int j) {
        return h.playtools[static_cast<size_t>(j)]
            ->findChild("1/Text (Legacy)")
            ->get<engine::UiText>()
            ->text;
    };
    EXPECT_EQ(name(0), "second");
    // The level goes from 0 to 1 between two frames, so the tick has to fill both slots anew:
    // "second" moves from slot 0 to slot 1, and slot 0 changes its picture as well as its name.
    h.skills[0].skillLV = 1;
    w.tick();
    EXPECT_EQ(name(0), "first");
    EXPECT_EQ(name(1), "second");
    EXPECT_EQ(h.playtools[0]->findChild("Image")->get<engine::UiImage>()->sprite, "a");
}

}  // namespace
}  // namespace leafroad_test
