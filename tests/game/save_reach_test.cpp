// Values the run's own rules can give the hero and the inventory, each brought about by those
// rules and then saved: the run save must read every one of them back. A range narrower than
// what play reaches makes the game refuse a save it wrote itself and lose the run.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/json/writer.h"
#include "engine/util/random.h"
#include "game/data/run_save.h"
#include "game/loot/boss_pieces.h"
#include "game/loot/equipping.h"
#include "game/skills/skill_effects.h"
#include "tests/game/combat_fixture.h"
#include "tests/game/run_world.h"
#include "tests/game/save_sample.h"

namespace leafroad_test {
namespace {

using leaf::playerParameter;
using leaf::SaveData;

void takeSkill(playerParameter& hero, uint32_t itemId, int times = 1) {
    for (int i = 0; i < times; ++i) leaf::applySkillEffect(itemId, hero);
}

// A new run's hero at the first shop: what the designers give it and five levels.
playerParameter firstShopHero() {
    playerParameter p;
    p.attack = 70;
    p.maxhealth = p.health = 600;
    p.Defensive = 10;
    p.lv = 5;
    return p;
}

leaf::Weaponsinfo bossShield(int32_t levelNumber) {
    leaf::WeaponsItem row;
    row.itemName = "首领之盾";
    row.type = leaf::Weaponstype::Shields;
    engine::Random random(7);
    return leaf::makeBossPiece(leaf::BossPiece::Shield, row, levelNumber, random);
}

struct Reached {
    const char* name;
    // Plays the rules onto a saved run; returns the stored value the reader must give back.
    std::function<double(SaveData&)> play;
    std::function<double(const SaveData&)> read;
};

const Reached kReached[] = {
    {"critical_chance_after_skill_2",
     [](SaveData& d) {
         takeSkill(d.player, 2, 3);
         return d.player.bowattack;
     },
     [](const SaveData& d) { return d.player.bowattack; }},
    {"attack_below_zero_after_skill_36",
     [](SaveData& d) {
         takeSkill(d.player, 36, 2);
         return static_cast<double>(d.player.attack);
     },
     [](const SaveData& d) { return static_cast<double>(d.player.attack); }},
    {"defence_below_zero_after_skill_38",
     [](SaveData& d) {
         takeSkill(d.player, 38);
         return static_cast<double>(d.player.Defensive);
     },
     [](const SaveData& d) { return static_cast<double>(d.player.Defensive); }},
    {"health_below_zero_after_skill_39",
     [](SaveData& d) {
         takeSkill(d.player, 39);
         return static_cast<double>(d.player.health);
     },
     [](const SaveData& d) { return static_cast<double>(d.player.health); }},
    {"attack_speed_below_zero_after_skill_37",
     [](SaveData& d) {
         d.player.attackspeed = 1;  // where the hero's own frame holds it up
         takeSkill(d.player, 37, 3);
         return static_cast<double>(d.player.attackspeed);
     },
     [](const SaveData& d) { return static_cast<double>(d.player.attackspeed); }},
    {"defence_at_the_bottom_of_its_width",
     [](SaveData& d) {
         d.player.Defensive = std::numeric_limits<int64_t>::min() + 20;
         takeSkill(d.player, 38);
         return static_cast<double>(d.player.Defensive);
     },
     [](const SaveData& d) { return static_cast<double>(d.player.Defensive); }},
    {"kill_tool_copies_past_their_counters",
     [](SaveData& d) {
         d.player.killAddDefNumber.assign(leaf::kKillCounterCapacity, 0);
         takeSkill(d.player, 32, leaf::kKillCounterCapacity + 1);
         return static_cast<double>(d.player.killAddDefToolsNumber);
     },
     [](const SaveData& d) { return static_cast<double>(d.player.killAddDefToolsNumber); }},
    {"boss_reward_far_down_the_road",
     [](SaveData& d) {
         d.CequipData.Warehouse[1] = bossShield(3000);
         d.CequipData.itemsNumber = 2;
         return static_cast<double>(d.CequipData.Warehouse[1].damageFree);
     },
     [](const SaveData& d) { return static_cast<double>(d.CequipData.Warehouse[1].damageFree); }},
    {"boss_reward_at_the_last_level",
     [](SaveData& d) {
         d.CequipData.playerWea.shields = bossShield(std::numeric_limits<int32_t>::max());
         return static_cast<double>(d.CequipData.playerWea.shields->damageFree);
     },
     [](const SaveData& d) {
         return static_cast<double>(d.CequipData.playerWea.shields->damageFree);
     }},
};

SaveData firstShopRun() {
    SaveData d;
    d.LvNumber = 6;
    d.player = firstShopHero();
    d.CequipData = leaf::makeEquipData();
    d.CequipData.Warehouse[0] = samplePiece(0, leaf::Weaponstype::Weapons);
    d.CequipData.itemsNumber = 1;
    d.skills = stubSkills();
    return d;
}

TEST(RunSaveReach, WhatTheRulesProduceIsReadBack) {
    for (const Reached& c : kReached) {
        SCOPED_TRACE(c.name);
        SaveData d = firstShopRun();
        const double stored = c.play(d);
        leaf::dropUnusedKillCounters(d.player);
        try {
            const SaveData back = leaf::parseRunSave(engine::json::toJson(d));
            EXPECT_EQ(c.read(back), stored);
        } catch (const engine::DataError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Armour past the reduction's cap: the hero's own frame turns the excess into defence, so taking
// the piece off again leaves the reduction below 0, and that hero is saved and read back.
TEST(RunSaveReach, ReductionLeftBelowZeroByTakingOffCappedArmourIsReadBack) {
    CombatWorld w;
    w.begin();
    playerParameter& hero = w.hero->parameter;
    const leaf::Weaponsinfo shield = bossShield(3000);
    ASSERT_GT(shield.damageFree, 1.0f);
    leaf::putOn(hero, shield, {});
    w.tick();
    ASSERT_FLOAT_EQ(hero.damageFree, 0.8f);
    leaf::Weaponsinfo plain;
    plain.type = leaf::Weaponstype::Shields;
    leaf::swapOn(hero, shield, plain, {});
    ASSERT_LT(hero.damageFree, 0.0f);

    SaveData d = firstShopRun();
    d.player = hero;
    leaf::dropUnusedKillCounters(d.player);
    const SaveData back = leaf::parseRunSave(engine::json::toJson(d));
    EXPECT_FLOAT_EQ(back.player.damageFree, hero.damageFree);
}

}  // namespace
}  // namespace leafroad_test
