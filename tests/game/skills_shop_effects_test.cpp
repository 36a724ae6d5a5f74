// What buying each of the 41 skills does to a fresh hero, as one table of field changes, and the
// growth, caps and saturation that the table's single starting hero cannot show.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/json/writer.h"
#include "game/skills/skill_effects.h"
#include "tests/game/skills_shop_world.h"

namespace leafroad_test {
namespace {

using P = leaf::playerParameter;

// The hero every row starts from: at full health, with every kill counter part-way, so that a
// row shows which counter a new tool resets.
void startingHero(P& p) {
    // These numbers are chosen with the rows in mind: 5 % of 1000 is 50, below the attack ceiling
    // of 100, while 40000 is large enough for a 3 % health share to hit its own ceiling.
    p.attack = 1000;
    // Health equals its maximum, so a row that lowers only the maximum, such as skill 10, leaves
    // 40000 health over a maximum of 39800, and the comparison notices if the code trims it.
    p.maxhealth = p.health = 40000;
    p.Defensive = 100;
    p.attackspeed = 100;
    p.miss = 10;
    p.vampire = 10;
    p.reply = 10;
    p.behurt = 10;
    p.bowattack = 0.2f;
    p.callattackadd = 100;
    p.callattackspeed = 10;
    // Every slot gets 9, a value that is neither the 0 of a reset nor a fresh vector's default, so
    // a reset of the wrong slot, or of one slot too many, shows as a difference.
    for (auto* counters :
         {&p.killNumber, &p.killAddbooldNumber, &p.killAdddamageNumber, &p.killAddDefNumber})
        counters->assign(kKillCounters, 9);
}

// The record's fields whose stored form differs, as "name: expected -> actual".
std::string differences(const P& expected, const P& actual) {
    // Going through the stored form covers each field that toJson writes without listing them
    // here. A field that is not written goes unnoticed by this comparison.
    rapidjson::Document e, a;
    e.Parse(engine::json::toJson(expected).c_str());
    a.Parse(engine::json::toJson(actual).c_str());
    auto text = [](const rapidjson::Value& v) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        // Arrays are shortened in the message only; the comparison below still looks at all their
        // elements.
        if (v.IsArray())
            writer.String("[...]");
        else
            v.Accept(writer);
        return std::string(buffer.GetString(), buffer.GetSize());
    };
    std::string out;
    for (auto& m : e.GetObject()) {
        // The lookup by name needs the member to exist in both documents, which holds because both
        // were written from the same type.
        const rapidjson::Value& other = a[m.name];
        if (m.value == other) continue;
        out += std::string(m.name.GetString()) + ": " + text(m.value) + " -> " + text(other) + "; ";
    }
    return out;
}

struct EffectRow {
    uint32_t id;
    std::function<void(P&)> expect;
};

// Each row edits a copy of the starting record by hand and never calls the code under test.
// Fractions use float literals so that the sum rounds the same way as a float field does. Fields
// that a row doesn't mention are expected to stay as they were.
const EffectRow kEffectRows[] = {
    {0, [](P& e) { e.vampire += 2, e.maxhealth -= 50, e.health -= 50; }},
    {1, [](P& e) { e.maxhealth += 1000; }},
    {2, [](P& e) { e.behurt += 5, e.bowattack -= 0.01f; }},
    {3, [](P& e) { e.attackspeed += 2, e.Defensive += 2; }},
    {4, [](P& e) { e.miss += 1, e.attack += 5; }},
    {5, [](P& e) { e.killtoolsNumber = 1, e.killNumber[0] = 0; }},
    {6, [](P& e) { e.killAddbooldToolsNumber = 1, e.killAddbooldNumber[0] = 0; }},
    {7, [](P& e) { e.killAdddamageToolsNumber = 1, e.killAdddamageNumber[0] = 0; }},
    {8, [](P& e) { e.damage += 0.02f, e.attack += 10; }},
    {9, [](P& e) { e.maxhealth += 400, e.reply += 5; }},
    // No health cap: the hero keeps 200 health above its new maximum.
    {10, [](P& e) { e.vampire += 2, e.maxhealth -= 200, e.attack += 10; }},
    {11, [](P& e) { e.reply += 20; }},
    {12, [](P& e) { e.damage += 0.03f; }},
    {13, [](P& e) { e.damage += 0.05f, e.vampire += 2, e.Defensive -= 10; }},
    {14, [](P& e) { e.Defensive += 5, e.maxhealth += 200, e.attack -= 10; }},
    {15, [](P& e) { e.miss += 1, e.damage += 0.01f, e.maxhealth += 100; }},
    {16, [](P& e) { e.attackspeed += 3, e.Defensive += 5, e.attack -= 20; }},
    {17, [](P& e) { e.attackspeed += 5; }},
    {18, [](P& e) { e.dog += 1; }},
    {19, [](P& e) { e.hema += 1; }},
    {20, [](P& e) { e.panda += 1; }},
    {21, [](P& e) { e.lifebook += 1; }},
    {22, [](P& e) { e.attackbook += 1; }},
    {23, [](P& e) { e.attackspeedbook += 1; }},
    {24, [](P& e) { e.vampire += 5, e.attack -= 20; }},
    {25, [](P& e) { e.miss += 5, e.attack -= 20; }},
    {26, [](P& e) { e.Defensive += 10, e.attack -= 10; }},
    // 3 % of 40000 is 1200, above the ceiling of 1000.
    {27, [](P& e) { e.maxhealth += 1000, e.Defensive -= 10; }},
    {28, [](P& e) { e.attack += 50, e.attackspeed = 97; }},
    {29, [](P& e) { e.attack += 30; }},
    {30, [](P& e) { e.maxhealth += 800; }},
    {31, [](P& e) { e.Defensive += 5; }},
    {32, [](P& e) { e.killAddDefToolsNumber = 1, e.killAddDefNumber[0] = 0; }},
    // The birds leave the record alone; their own tests follow the birds.
    {33, [](P&) {}},
    {34, [](P&) {}},
    {35, [](P& e) { e.callattackadd += 500; }},
    {36, [](P& e) { e.callattackadd += 1000, e.attack -= 50; }},
    {37, [](P& e) { e.callattackadd += 800, e.attackspeed -= 5; }},
    {38, [](P& e) { e.callattackadd += 1000, e.Defensive -= 30; }},
    {39, [](P& e) { e.callattackadd += 800, e.maxhealth -= 2000, e.health -= 2000; }},
    {40, [](P& e) { e.callattackspeed += 10; }},
};

TEST(SkillEffects, EachSkillChangesExactlyItsFields) {
    // Guards against a forgotten row: the loop below would pass just as well over a shorter table.
    ASSERT_EQ(std::size(kEffectRows), 41u);
    for (const EffectRow& row : kEffectRows) {
        SCOPED_TRACE("skill " + std::to_string(row.id));
        ShopWorld w;
        startingHero(w.stats());
        w.run->coins = 1000;
        // The copy has to be taken after startingHero and before the purchase, otherwise the
        // expectation would already contain the effect or miss the starting values.
        P expected = w.stats();
        row.expect(expected);

        // offerFirst counts from 1 while the table and hero->skills count from 0, so skill 0 is
        // offered as 1. ChooseSkill(1) then buys what lies in the first place.
        w.offerFirst(static_cast<int32_t>(row.id) + 1);
        w.shop->ChooseSkill(1);

        EXPECT_EQ(differences(expected, w.stats()), "");
        EXPECT_EQ(w.hero->skills[row.id].skillLV, 1);
        EXPECT_EQ(w.run->coins, 1000 - leaf::skillPrice(leaf::balanceOf(w.world).skills, 0));
    }
}

TEST(SkillEffects, ASecondKillToolCountsFromZeroAndLeavesTheFirstCounting) {
    ShopWorld w;
    startingHero(w.stats());
    w.run->coins = 1000;
    w.offerFirst(6);  // skill 5
    w.shop->ChooseSkill(1);
    // 42 stands for progress made between the two purchases. It differs from both 0 and the
    // initial 9, so a reset or a refill of the first slot can't be missed.
    w.stats().killNumber[0] = 42;
    w.offerFirst(6);
    w.shop->ChooseSkill(1);
    EXPECT_EQ(w.stats().killtoolsNumber, 2);
    EXPECT_EQ(w.stats().killNumber[0], 42);
    // The second tool takes the next slot and clears only that one; slot 2, which no tool uses
    // yet, keeps its 9.
    EXPECT_EQ(w.stats().killNumber[1], 0);
    EXPECT_EQ(w.stats().killNumber[2], 9);
}

// Health, attack: the share is single precision and truncated, the ceiling caps it, and a stat
// past the 32-bit range still grows.
TEST(SkillEffects, GrowthByAShareStopsAtItsCeiling) {
    struct Case {
        int64_t stat;
        float factor;
        int64_t ceiling;
        int64_t grown;
    };
    constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
    constexpr int64_t kBottom = std::numeric_limits<int64_t>::min();
    // For 40000 the share is 1200, cut to 1000, giving 41000; 33333 grows to about 34332.99 and
    // truncates to 34332. The first row depends on float rounding: 1.03f lies slightly below 1.03,
    // and a float product rounds to 10300, where a wider one would be about 10299.9997 and
    // truncate to 10299. Near either end of the 64-bit range the result must stop there, not wrap.
    const Case cases[] = {
        {10000, 1.03f, 1000, 10300},
        {40000, 1.03f, 1000, 41000},
        {33333, 1.03f, 1000, 34332},
        {1000, 1.05f, 100, 1050},
        {4000, 1.05f, 100, 4100},
        {0, 1.03f, 1000, 0},
        {3'000'000'000, 1.03f, 1000, 3'000'001'000},
        {kTop - 10, 1.03f, 1000, kTop},
        // Below 0 the share takes the stat further down.
        {-10000, 1.03f, 1000, -10300},
        {kBottom, 1.03f, 1000, kBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stat) + " x " + std::to_string(c.factor));
        EXPECT_EQ(leaf::growCapped(c.stat, c.factor, c.ceiling), c.grown);
    }
}

TEST(SkillEffects, StatsStopAtTheTopOfTheirWidth) {
    P p;
    p.attack = std::numeric_limits<int64_t>::max() - 5;
    p.callattackadd = std::numeric_limits<int32_t>::max() - 5;
    p.maxhealth = std::numeric_limits<int64_t>::min() + 5;
    leaf::applySkillEffect(29, p);  // attack +30
    leaf::applySkillEffect(35, p);  // bird damage +500
    // Bird damage is already at its maximum after skill 35, so this call also checks that adding
    // to a full value keeps it there. The same call takes the maximum health past the lower end.
    leaf::applySkillEffect(39, p);  // bird damage +800, maximum health -2000
    EXPECT_EQ(p.attack, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(p.callattackadd, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.maxhealth, std::numeric_limits<int64_t>::min());
}

TEST(SkillEffects, ANumberPastTheCatalogueOnlyCountsThePurchase) {
    ShopWorld w;
    // The slot keeps index 3 but names an item outside the table. The effect is looked up by
    // itemId and finds nothing to change, while the level is counted on the slot itself, which is
    // why skills[3] still reaches level 1.
    w.hero->skills[3].itemId = 99;
    w.run->coins = 1000;
    const P before = w.stats();
    w.offerFirst(4);
    w.shop->ChooseSkill(1);
    EXPECT_EQ(differences(before, w.stats()), "");
    EXPECT_EQ(w.hero->skills[3].skillLV, 1);
}

}  // namespace
}  // namespace leafroad_test
