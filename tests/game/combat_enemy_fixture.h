// A small road for the enemy and boss machine tests: the run controller, the hero "3" with its
// machine on "UnitRoot" and a collider on the hero layer, enemies and bosses made to order with
// an animator that knows their clips, and helpers to tick and count what the world holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/combat/BossFSM.h"
#include "game/combat/Bossmove.h"
#include "game/combat/FSM.h"
#include "game/combat/emptymove.h"
#include "game/combat/playerFSM.h"
#include "game/data/pref_keys.h"
#include "game/run/gamecontrol.h"

namespace leafroad_test {

inline constexpr int kHeroLayer = 8;
inline constexpr float kFrame = engine::Time::kFixedStep;

struct EnemyParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* bing = nullptr;
    engine::GameObject* bar = nullptr;
    leaf::FSM* fsm = nullptr;
    leaf::emptymove* walker = nullptr;
};

struct BossParts {
    engine::GameObject* obj = nullptr;
    engine::GameObject* bar = nullptr;
    leaf::BossFSM* fsm = nullptr;
    leaf::Bossmove* walker = nullptr;
};

class CombatEnemyTest : public ::testing::Test {
protected:
    CombatEnemyTest() {
        log_ = std::make_shared<engine::Log>();
        log_->setCapture(true);
        world.setLog(log_);
        engine::GameObject& camera = world.create("Main Camera");
        run = &camera.add<leaf::gamecontrol>();
        // Only its fields are read here; its level loop stays out of the way.
        run->enabled = false;
        run->nowempty = run->EmptyNum = 5;
        heroRoot = &world.create("3");
        engine::GameObject& unit = world.create("UnitRoot", heroRoot);
        unit.tag = "player";
        unit.layer = kHeroLayer;
        unit.add<engine::Collider>().radius = 0.3f;
        hero = &unit.add<leaf::playerFSM>();
        // The hero's own tick would close the melee window after 0.01 s; the tests hold it.
        hero->enabled = false;
        leaf::playerParameter& p = hero->parameter;
        p.attack = 100;
        p.maxhealth = p.health = 1000;
        p.killNumber.assign(500, 0);
        p.killAddbooldNumber.assign(500, 0);
        p.killAdddamageNumber.assign(500, 0);
        p.killAddDefNumber.assign(500, 0);
        clips_ = std::make_shared<engine::AnimatorController>();
        clips_->name = "unit";
        clips_->defaultState = "idle";
        for (const char* s : {"idle", "run", "attack", "death", "Rogue_run_01", "Rogue_attack_01",
                              "Rogue_death_01"})
            clips_->states[s] = engine::AnimationClip{s, 1, true, {}, {}};
        setTrouble(1);
    }

    void setTrouble(int d) { world.store().setInt(leaf::prefkey::trouble, d); }

    EnemyParts enemy(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        EnemyParts e;
        e.root = &world.create("enemy");
        e.root->transform.localPosition = at;
        e.walker = &e.root->add<leaf::emptymove>();
        e.walker->box = chest;
        engine::GameObject& unit = world.create("UnitRoot", e.root);
        unit.tag = "empty";
        e.fsm = &unit.add<leaf::FSM>();
        unit.add<engine::Animator>().controller = clips_.get();
        e.bing = &world.create("bing", &unit);
        e.bing->setActive(false);
        e.bar = &world.create("blood", e.root);
        e.bar->transform.localScale = {2, 0.2f, 1};
        e.fsm->blood = e.bar->handle();
        setStats(*e.fsm, health);
        return e;
    }

    BossParts boss(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        BossParts b;
        b.obj = &world.create("Boss");
        b.obj->transform.localPosition = at;
        b.obj->tag = "empty";
        b.fsm = &b.obj->add<leaf::BossFSM>();
        b.walker = &b.obj->add<leaf::Bossmove>();
        b.walker->box = bossChest;
        b.obj->add<engine::Animator>().controller = clips_.get();
        b.bar = &world.create("blood", b.obj);
        b.bar->transform.localScale = {2, 0.2f, 1};
        b.fsm->blood = b.bar->handle();
        setStats(*b.fsm, health);
        return b;
    }

    // Ticks `frames` frames, the first one starting everything made so far.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.tick(kFrame);
    }
    // Takes the units past the 0.1 s that shields a freshly spawned one from behurt.
    void pastHitWindow() { tick(10); }

    int count(std::string_view name) const {
        int n = 0;
        world.forEachObject([&](engine::GameObject& o) { n += o.name() == name; });
        return n;
    }
    engine::GameObject* first(std::string_view name) const {
        engine::GameObject* found = nullptr;
        world.forEachObject([&](engine::GameObject& o) {
            if (!found && o.name() == name) found = &o;
        });
        return found;
    }
    bool logged(std::string_view line) const { return log_->contains(line); }
    static std::string clipOf(const leaf::UnitMachine& m) {
        auto* a = const_cast<leaf::UnitMachine&>(m).record().animator.get();
        return a ? a->currentState().name : std::string();
    }

    engine::World world;
    leaf::gamecontrol* run = nullptr;
    engine::GameObject* heroRoot = nullptr;
    leaf::playerFSM* hero = nullptr;
    // The chest templates count their copies by name.
    engine::TemplateRef chest =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"box", nullptr});
    engine::TemplateRef bossChest =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"bossbox", nullptr});

private:
    static void setStats(leaf::UnitMachine& m, int32_t health) {
        leaf::Parameter& p = m.record();
        p.health = p.maxhealth = health;
        p.attack = 40;
        p.targetLayer = 1u << kHeroLayer;
    }

    std::shared_ptr<engine::Log> log_;
    std::shared_ptr<engine::AnimatorController> clips_;
};

}  // namespace leafroad_test
