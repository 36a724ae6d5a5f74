// The floating numbers of a fight: a struck enemy or boss shows what it lost after its own
// rules, a critical hit is marked and drawn larger in its own colour, healing shows in green on
// the hero's left, and none of it changes what the rules dealt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/combat/floating_number.h"
#include "game/combat/hit_rules.h"
#include "game/data/pref_keys.h"
#include "tests/game/combat_fixture.h"

namespace leafroad_test {
namespace {

constexpr engine::Color kHurt{1, 0, 0, 1}, kHit{1, 1, 1, 1}, kCrit{1, 1, 0, 1}, kHeal{0, 1, 0, 1};
constexpr float kSize = 0.4f, kCritScale = 1.5f;

struct Shown {
    std::string text;
    engine::Color color;
    float size;
    float x;
};

// A number template dressed like the game's: looks on the root, the text on its first child.
engine::TemplateRef numberTemplate() {
    return std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"number", [](engine::GameObject& o) {
                                   auto& looks = o.add<leaf::NumberLooks>();
                                   looks.hurt = kHurt, looks.hit = kHit, looks.crit = kCrit;
                                   looks.heal = kHeal, looks.critScale = kCritScale;
                                   auto& t = o.world().create("text", &o).add<engine::WorldText>();
                                   t.size = kSize;
                                   t.color = {0.5f, 0.5f, 0.5f, 1};
                               }});
}

std::vector<Shown> numbers(const engine::World& world) {
    std::vector<Shown> shown;
    world.forEachObject([&](engine::GameObject& o) {
        if (o.name() != "number(Clone)" || o.children().empty()) return;
        if (auto* t = o.children().front()->get<engine::WorldText>())
            shown.push_back({t->text, t->color, t->size, o.position().x});
    });
    return shown;
}

enum class Target { Enemy, Boss };

struct StrikeCase {
    const char* name;
    Target target;
    int trouble;
    float bowattack;
    std::vector<int> draws;  // the execution draw, then the critical draw when a chance is set
    const char* text;
    engine::Color color;
    float size;
    int32_t healthLeft;
};

const StrikeCase kStrikes[] = {
    {"a plain hit on an enemy", Target::Enemy, 1, 0, {99}, "-1000", kHit, kSize, 4000},
    {"a critical is marked, larger and golden",
     Target::Enemy,
     1,
     0.5f,
     {99, 1},
     "-2000!",
     kCrit,
     kSize* kCritScale,
     3000},
    {"a draw past the chance is a plain hit",
     Target::Enemy,
     1,
     0.5f,
     {99, 60},
     "-1000",
     kHit,
     kSize,
     4000},
    {"a harder difficulty shows the softened loss",
     Target::Enemy,
     2,
     0,
     {99},
     "-500",
     kHit,
     kSize,
     4500},
    {"a boss shows its 80 %", Target::Boss, 1, 0, {99}, "-800", kHit, kSize, 4200},
};

TEST(CombatNumbers, AStruckTargetShowsWhatItLost) {
    for (const StrikeCase& c : kStrikes) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.store->setInt(leaf::prefkey::trouble, c.trouble);
        leaf::UnitMachine* machine = nullptr;
        if (c.target == Target::Enemy)
            machine = &w.addEnemy(5000);
        else
            machine = &w.addBoss(5000);
        machine->floatpoint = numberTemplate();
        w.begin();
        w.passHitWindow();
        w.hero->parameter.attack = 1000;
        w.hero->parameter.damage = 1;
        w.hero->parameter.bowattack = c.bowattack;
        for (int d : c.draws) w.world.random().script({d});
        leaf::applyHeroHit(*w.hero, machine->gameObject(), leaf::HeroHitKind::Strike);
        EXPECT_EQ(machine->record().health, c.healthLeft);
        const std::vector<Shown> shown = numbers(w.world);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].color, c.color);
        EXPECT_FLOAT_EQ(shown[0].size, c.size);
    }
}

TEST(CombatNumbers, AHitThatTakesNothingShowsNoNumber) {
    CombatWorld w;
    leaf::FSM& e = w.addEnemy(5000);
    e.floatpoint = numberTemplate();
    w.begin();  // still inside the spawn's hit window, which ignores the hit
    w.hero->parameter.attack = 1000;
    w.world.random().script({99});
    leaf::applyHeroHit(*w.hero, e.gameObject(), leaf::HeroHitKind::Strike);
    EXPECT_EQ(e.parameter.health, 5000);
    EXPECT_TRUE(numbers(w.world).empty());
}

struct HealCase {
    const char* name;
    int64_t health, maxhealth;
    int32_t life;
    const char* text;  // "" when no number shows
};

const HealCase kHeals[] = {
    {"a heal shows what it adds", 500, 1000, 120, "+120"},
    {"a heal past the top shows what was lacking", 950, 1000, 120, "+50"},
    {"a full hero shows nothing", 1000, 1000, 120, ""},
    {"nothing healed shows nothing", 500, 1000, 0, ""},
};

TEST(CombatNumbers, HealingShowsGreenBesideTheHero) {
    for (const HealCase& c : kHeals) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.hero->floatpoint = numberTemplate();
        w.begin();
        w.hero->parameter.maxhealth = c.maxhealth;
        w.hero->parameter.health = c.health;
        w.hero->addblood(c.life);
        const std::vector<Shown> shown = numbers(w.world);
        if (std::string(c.text).empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].color, kHeal);
        // On the hero's left, so that it does not rise through the numbers of its hurts.
        EXPECT_LT(shown[0].x, w.hero->gameObject().position().x);
    }
}

TEST(CombatNumbers, TheHeroesHurtKeepsItsOwnColour) {
    CombatWorld w;
    w.hero->floatpoint = numberTemplate();
    w.begin();
    w.hero->parameter.health = 1000;
    w.hero->behurt(300);
    const std::vector<Shown> shown = numbers(w.world);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "-300");
    EXPECT_EQ(shown[0].color, kHurt);
}

}  // namespace
}  // namespace leafroad_test
