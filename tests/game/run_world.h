// A small run scene for the rules of the run controller and the run save: "Main Camera" with
// gamecontrol and its labels and pages, and the hero "3"/"UnitRoot" with its record, skill list
// and run save. The units' own machines are switched off, so only the rules under test act.
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/combat/playerFSM.h"
#include "game/data/data_assets.h"
#include "game/data/save.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"
#include "game/run/run_entry.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {

inline constexpr int32_t kStubEnemyHealth = 100;
inline constexpr int32_t kStubEnemyAttack = 5;
inline constexpr int64_t kStubHeroHealth = 1000;
inline constexpr const char* kStubRunScene = "playscence";

inline engine::TemplateRef stubEnemy(std::string name) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = std::move(name);
    tpl->build = [](engine::GameObject& root) {
        root.tag = "empty";
        auto& fsm = root.world().create("UnitRoot", &root).add<leaf::FSM>();
        fsm.enabled = false;
        fsm.parameter.health = kStubEnemyHealth;
        fsm.parameter.attack = kStubEnemyAttack;
    };
    return tpl;
}

inline engine::TemplateRef stubBoss() {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = "Boss";
    tpl->build = [](engine::GameObject& root) {
        root.tag = "empty";
        root.add<leaf::BossFSM>().enabled = false;
    };
    return tpl;
}

inline engine::TemplateRef stubProp(std::string name) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = std::move(name);
    return tpl;
}

inline engine::Ref<engine::UiText> stubLabel(engine::World& world, const char* name,
                                             engine::GameObject* parent = nullptr) {
    return world.create(name, parent).add<engine::UiText>().gameObject().ref<engine::UiText>();
}

inline engine::ObjectHandle stubPage(engine::World& world, const char* name, bool shown = false) {
    engine::GameObject& page = world.create(name);
    page.setActive(shown);
    return page.handle();
}

inline std::vector<leaf::SkillItem> stubSkills() {
    std::vector<leaf::SkillItem> skills(leaf::kSkillCount);
    for (size_t i = 0; i < skills.size(); ++i) {
        skills[i].itemId = static_cast<uint32_t>(i);
        skills[i].itemName = "技能" + std::to_string(i);
        skills[i].itempicture = "skill_" + std::to_string(i);
    }
    return skills;
}

// Builds the small run scene into `world`; the scene's entry step is left to the caller, to run
// once any change to the scene is made.
inline void buildStubRun(engine::World& world) {
    auto& run = addRunControl(world, Hold::Live);
    for (const char* name : {"enemy_slime", "enemy_goblin", "enemy_skeleton", "enemy_archer"})
        run.emptyobjects[name] = stubEnemy(name);
    run.Boss = stubBoss();
    run.shop = stubProp("shop");
    run.shopPeople = stubProp("shopPeople");
    run.lv = stubLabel(world, "lv");
    run.coinnumber = stubLabel(world, "coinnumber");
    run.begingame = stubLabel(world, "begingame");
    run.begingame->gameObject().setActive(false);
    run.menu = stubPage(world, "menu");
    run.shoppage = stubPage(world, "shoppage");
    run.deadpage = stubPage(world, "deadpage");
    run.deadtext = stubLabel(world, "deadtext");
    run.deadnumber = stubLabel(world, "deadnumber");

    auto& fsm = addHero(world, Hold::Still);
    engine::GameObject& unitRoot = fsm.gameObject();
    fsm.skills = stubSkills();
    fsm.parameter.maxhealth = kStubHeroHealth;
    fsm.parameter.health = kStubHeroHealth;
    auto& restore = unitRoot.add<leaf::PlayerSave>();
    restore.tianfu = stubPage(world, "tianfu", true);
    restore.next = stubPage(world, "next");
    engine::GameObject& transit = world.create("Lv");
    transit.add<engine::UiText>();
    transit.setActive(false);
    restore.Lv = transit.handle();
}

// A world with a memory store, a captured log and the small run scene loaded.
class RunWorld : public SmallWorld {
public:
    RunWorld() {
        world.registerScene(kStubRunScene, [](engine::World& w) {
            buildStubRun(w);
            leaf::enterRunScene(w);
        });
    }

    void load() { world.loadSceneNow(kStubRunScene); }

    leaf::gamecontrol& run() { return *world.findComponent<leaf::gamecontrol>("Main Camera"); }
    leaf::playerFSM& hero() { return *world.findComponent<leaf::playerFSM>("3/UnitRoot"); }
    leaf::playerParameter& stats() { return hero().parameter; }
    leaf::PlayerSave& restore() { return *world.findComponent<leaf::PlayerSave>("3/UnitRoot"); }

    // A carry-over "save" built the way the hub leaves it, kept across the next loads.
    leaf::save& carry(int32_t number) {
        auto& s = world.create("save").add<leaf::save>();
        s.number = number;
        world.awakePending();
        world.keepOnLoad(s.gameObject());
        return s;
    }
};

}  // namespace leafroad_test
