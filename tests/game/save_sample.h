// A run worth saving: a full inventory of realistic pieces, every talent flag and counter, a
// grown hero and a skill list with levels. Shared by the save tests and the save benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat/playerFSM.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/run_save.h"
#include "game/run/gamecontrol.h"

namespace leafroad_test {

inline leaf::Weaponsinfo samplePiece(int i, leaf::Weaponstype kind) {
    static const char* const kNames[] = {"烈焰之剑", "寒冰护盾", "雷霆头盔",
                                         "疾风之靴", "翡翠项链", "黄金袖扣"};
    leaf::Weaponsinfo p;
    const int k = static_cast<int>(kind) % 6;
    p.itemName = std::string(kNames[k]) + "·" + std::to_string(i);
    p.iteminfo = "传说中由远古工匠锻造的装备，蕴含着神秘的力量。";
    p.iteminfos = "攻击:+" + std::to_string(10 + i % 90) + "\r\n吸血:+" + std::to_string(i % 7) +
                  "\r\n闪避:+" + std::to_string(i % 5) + "\r\n品质:" + std::to_string(i % 5);
    p.icon = "equip_" + std::to_string(i % 30);
    p.attack = 10 + i % 90;
    p.Quality = i % 5;
    p.color = {0.99609375f, 0.48828125f, 0, 1};
    p.miss = static_cast<uint32_t>(i % 5);
    p.vampire = static_cast<uint32_t>(i % 7);
    p.Defensive = static_cast<uint32_t>(i % 40);
    p.damageFree = 0.01f * static_cast<float>(i % 9);
    p.attackspeed = static_cast<uint32_t>(i % 11);
    p.addblood = 100 + i % 300;
    p.behurt = i % 6;
    p.reply = i % 13;
    p.killReply = i % 2 == 0 ? 5 : 0;
    p.execution = i % 4;
    p.type = kind;
    p.Wtype = static_cast<leaf::Wtype>(i % 5);
    return p;
}

// Every array filled to its capacity, as the benchmark and the round trip want it; the counts
// match the filled entries.
inline leaf::allequipData fullInventory() {
    leaf::allequipData inv = leaf::makeEquipData();
    using K = leaf::Weaponstype;
    struct House {
        std::vector<leaf::Weaponsinfo>* entries;
        int32_t* count;
        K kind;
    };
    const House houses[] = {{&inv.Weaphouse, &inv.WeapitemsNumber, K::Weapons},
                            {&inv.Headhouse, &inv.HeaditemsNumber, K::Helmets},
                            {&inv.Shieldshouse, &inv.ShieldsitemsNumber, K::Shields},
                            {&inv.Shoeshouse, &inv.ShoesitemsNumber, K::Shoes},
                            {&inv.Neckhouse, &inv.NeckitemNumber, K::Necklaces},
                            {&inv.Cuffhouse, &inv.CuffitemNumber, K::Cufflinks}};
    int serial = 0;
    for (const House& h : houses) {
        for (auto& entry : *h.entries) entry = samplePiece(serial++, h.kind);
        *h.count = static_cast<int32_t>(h.entries->size());
    }
    for (size_t i = 0; i < inv.Warehouse.size(); ++i)
        inv.Warehouse[i] = samplePiece(static_cast<int>(i), static_cast<K>(i % 7 == 4 ? 0 : i % 7));
    inv.itemsNumber = static_cast<int32_t>(inv.Warehouse.size());
    inv.playerWea.weapons = samplePiece(9001, K::Weapons);
    inv.playerWea.helmets = samplePiece(9002, K::Helmets);
    inv.playerWea.neck = samplePiece(9003, K::Necklaces);
    return inv;
}

// Fills the run controller and the hero with distinct values, so that a field restored into
// the wrong place shows.
inline void fillRun(leaf::gamecontrol& run, leaf::playerFSM& hero) {
    int32_t v = 1;
    for (int32_t* f : {&run.boxGod, &run.Guarantee, &run.GuaranteeBoxN, &run.drop, &run.tennext,
                       &run.tenBoxN, &run.richT, &run.richTN, &run.Invisible, &run.Thorns,
                       &run.Bats, &run.Robust, &run.cool, &run.shoperaddblood, &run.addmaxhp})
        *f = v++;
    run.coins = 123456;
    run.LvNumber = 46;
    run.CequipData = fullInventory();
    leaf::playerParameter& p = hero.parameter;
    p.lv = 45;
    p.attack = 0x1234567890LL;
    p.Defensive = 5000000000LL;
    p.maxhealth = 0x7FFFFFFF00LL;
    p.health = 0x7FFFFFFEFFLL;
    p.damage = 1.37f;
    p.mokang = 90.1f;
    p.damageFree = 0.33f;
    p.bowattack = 0.07f;
    p.killtoolsNumber = 2;
    // The hero starts every run with all four counter lists at their capacity.
    for (auto* counters :
         {&p.killNumber, &p.killAddbooldNumber, &p.killAdddamageNumber, &p.killAddDefNumber})
        counters->assign(leaf::kKillCounterCapacity, 0);
    p.killNumber[0] = 17;
    p.killNumber[1] = 99;
    p.lifebook = 2;
    p.dog = 1;
    p.dogaddnumber = 77;
    p.dogaddnumberpre = 1;
    p.boxnumber = 12;
    p.move = true;
    for (size_t i = 0; i < hero.skills.size(); ++i)
        hero.skills[i].skillLV = static_cast<int32_t>(i % 4);
}

}  // namespace leafroad_test
