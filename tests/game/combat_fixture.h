// The small run world the combat tests share: the run controller on "Main Camera", the hero's
// machine on "3"/"UnitRoot", enemies and bosses made to order either bare or walking with their
// clips, freeze mark and bar, the log kept and the draws scripted through world.random().
// CombatWorld is the hero tests' world; CombatEnemyTest and CombatHitsTest dress it for the
// enemy machines and for the weapons. Nothing else of the run scene is built.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "game/combat/BossFSM.h"
#include "game/combat/Bossmove.h"
#include "game/combat/FSM.h"
#include "game/combat/emptymove.h"
#include "game/combat/playerFSM.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/run/gamecontrol.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {

// In the hero tests enemies sit on this layer and the hero searches it; in the enemy tests the
// hero stands on the same layer and the enemies search it.
inline constexpr int kEnemyLayer = 8;
inline constexpr engine::LayerMask kEnemyMask = 1u << kEnemyLayer;
inline constexpr int kHeroLayer = 8;
inline constexpr int64_t kHeroHealth = 1000;
inline constexpr float kFrame = engine::Time::kFixedStep;

// A walking enemy: the root that walks and drops chests, its machine on the child "UnitRoot",
// the hidden freeze mark "bing" under it and the health bar "blood" on the root.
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

class CombatWorld {
public:
    // The hero tests' hero: an animator that knows its clips, an attack point, a health bar,
    // floating numbers, and the level loop paused so that no level starts under a test.
    CombatWorld() : CombatWorld([this](engine::GameObject& body) { dressHero(body); }) {
        // The level loop stays still: no level starts while a test looks at the hero.
        run->pausegame = true;
        hero->blood = heroBar_->handle();
        // A new run's hero takes its health from its maximum; with none it would start dead.
        hero->parameter.maxhealth = kHeroHealth;
        floatpoint = std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{"floatpoint", [](engine::GameObject& o) {
                                       engine::GameObject& t = o.world().create("text", &o);
                                       t.add<engine::WorldText>().text = "template";
                                   }});
        hero->floatpoint = floatpoint;
    }

    // The carry-over object the hub leaves behind; call before the first tick.
    leaf::save& carry() {
        engine::GameObject& o = world.create("save");
        return o.add<leaf::save>();
    }

    // Runs the first frame: the hero composes its stats and enters Run.
    void begin() { world.tick(); }

    void tick(int frames = 1, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) world.tick(seconds);
    }

    // Past the first-frame hit window of everything made so far: 0.2 seconds.
    void passHitWindow() { tick(12); }

    // An enemy root "enemy" with its machine on the child "UnitRoot", tagged "empty".
    leaf::FSM& addEnemy(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        return *makeEnemy(health, at, false).fsm;
    }
    leaf::BossFSM& addBoss(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        return *makeBoss(health, at, false).fsm;
    }
    // The same, walking toward the hero with the unit clips, a bar and chests to drop.
    EnemyParts addWalkingEnemy(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        return makeEnemy(health, at, true);
    }
    BossParts addWalkingBoss(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        return makeBoss(health, at, true);
    }

    // A collider on the enemy layer, for the hero's reach query.
    engine::GameObject& addBlocker(engine::Vec3 at) {
        engine::GameObject& o = world.create("blocker");
        o.layer = kEnemyLayer;
        o.transform.localPosition = at;
        o.add<engine::Collider>().radius = 0.2f;
        return o;
    }

    // The text of the newest floating number, or "" when none was shown.
    std::string lastFloatingText() const {
        std::string text;
        world.forEachObject([&](engine::GameObject& o) {
            if (o.name() != "floatpoint(Clone)" || o.children().empty()) return;
            if (auto* t = o.children().front()->get<engine::WorldText>()) text = t->text;
        });
        return text;
    }

    float barScale() const { return hero->blood->get<engine::UiRect>()->scaleX; }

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

    // Whether this exact line was written since the last clearLog().
    bool logged(std::string_view line) const {
        for (const std::string& l : log_->captured())
            if (l == line) return true;
        return false;
    }
    void clearLog() { log_->clearCaptured(); }

    static std::string clipOf(const leaf::UnitMachine& m) {
        auto* a = const_cast<leaf::UnitMachine&>(m).record().animator.get();
        return a ? a->currentState().name : std::string();
    }

    // The controllers outlive the world whose animators point at them.
    engine::AnimatorController heroClips =
        clipSet("hero", "run", {"run", "idle", "attack", "attackbow", "attackfashi", "dead"});
    engine::AnimatorController unitClips = clipSet(
        "unit", "idle",
        {"idle", "run", "attack", "death", "Rogue_run_01", "Rogue_attack_01", "Rogue_death_01"});
    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    engine::World world;
    leaf::gamecontrol* run = nullptr;
    engine::GameObject* heroRoot = nullptr;
    engine::GameObject* unit = nullptr;
    engine::Animator* animator = nullptr;
    leaf::playerFSM* hero = nullptr;
    engine::TemplateRef floatpoint;
    // The chest templates count their copies by name.
    engine::TemplateRef enemyChest =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"box", nullptr});
    engine::TemplateRef bossChest =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"bossbox", nullptr});

protected:
    // The shared part: the store, the kept log, the run controller and the hero, whose body
    // `dress` fits out before the machine goes on, since the machine takes what it finds there.
    explicit CombatWorld(const std::function<void(engine::GameObject& body)>& dress) {
        world.setStore(store);
        log_->setCapture(true);
        world.setLog(log_);
        run = &addRunControl(world, Hold::Live);
        hero = &addHero(world, Hold::Live, dress);
        unit = &hero->gameObject();
        heroRoot = unit->parent();
    }

private:
    static engine::AnimatorController clipSet(const char* name, const char* startState,
                                              std::initializer_list<const char*> states) {
        engine::AnimatorController c;
        c.name = name;
        c.defaultState = startState;
        for (const char* s : states) c.states[s] = engine::AnimationClip{s, 1.0f, true, {}, {}};
        return c;
    }

    void dressHero(engine::GameObject& body) {
        animator = &body.add<engine::Animator>();
        animator->controller = &heroClips;
        world.create("attackarea", &body);
        heroBar_ = &world.create("blood");
        heroBar_->add<engine::UiRect>().scaleX = 2.0f;
    }

    engine::GameObject& addUnitBar(engine::GameObject& owner, leaf::UnitMachine& m) {
        engine::GameObject& bar = world.create("blood", &owner);
        bar.transform.localScale = {2, 0.2f, 1};
        m.blood = bar.handle();
        return bar;
    }

    // The components go on in the order the machines' frames rely on: the walker first.
    EnemyParts makeEnemy(int32_t health, engine::Vec3 at, bool walking) {
        EnemyParts e;
        e.root = &world.create("enemy");
        e.root->transform.localPosition = at;
        if (walking) {
            e.walker = &e.root->add<leaf::emptymove>();
            e.walker->box = enemyChest;
        }
        engine::GameObject& body = world.create("UnitRoot", e.root);
        body.tag = "empty";
        e.fsm = &body.add<leaf::FSM>();
        if (walking) {
            body.add<engine::Animator>().controller = &unitClips;
            e.bing = &world.create("bing", &body);
            e.bing->setActive(false);
            e.bar = &addUnitBar(*e.root, *e.fsm);
        }
        e.fsm->parameter.health = e.fsm->parameter.maxhealth = health;
        return e;
    }

    BossParts makeBoss(int32_t health, engine::Vec3 at, bool walking) {
        BossParts b;
        b.obj = &world.create("Boss");
        b.obj->transform.localPosition = at;
        b.obj->tag = "empty";
        b.fsm = &b.obj->add<leaf::BossFSM>();
        if (walking) {
            b.walker = &b.obj->add<leaf::Bossmove>();
            b.walker->box = bossChest;
            b.obj->add<engine::Animator>().controller = &unitClips;
            b.bar = &addUnitBar(*b.obj, *b.fsm);
        }
        b.fsm->parameter.health = b.fsm->parameter.maxhealth = health;
        return b;
    }

    std::shared_ptr<engine::Log> log_ = std::make_shared<engine::Log>();
    engine::GameObject* heroBar_ = nullptr;
};

// The enemy and boss machines: the hero stands on the hero layer with its own tick held, five
// enemies left in the wave, and every enemy walking, hitting for 40 and searching for the hero.
class CombatEnemyTest : public ::testing::Test, public CombatWorld {
protected:
    CombatEnemyTest() : CombatWorld(standOnHeroLayer) {
        // Only its fields are read here; its level loop stays out of the way.
        run->enabled = false;
        run->nowempty = run->EmptyNum = 5;
        // The hero's own tick would close the melee window after 0.01 s; the tests hold it.
        hero->enabled = false;
        leaf::playerParameter& p = hero->parameter;
        p.attack = 100;
        p.maxhealth = p.health = 1000;
        p.killNumber.assign(500, 0);
        p.killAddbooldNumber.assign(500, 0);
        p.killAdddamageNumber.assign(500, 0);
        p.killAddDefNumber.assign(500, 0);
        setTrouble(1);
    }

    void setTrouble(int d) { world.store().setInt(leaf::prefkey::trouble, d); }

    EnemyParts enemy(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        EnemyParts e = addWalkingEnemy(health, at);
        aimAtHero(*e.fsm);
        return e;
    }
    BossParts boss(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        BossParts b = addWalkingBoss(health, at);
        aimAtHero(*b.fsm);
        return b;
    }

    // Takes the units past the 0.1 s that shields a freshly spawned one from behurt.
    void pastHitWindow() { tick(10); }

private:
    static void standOnHeroLayer(engine::GameObject& body) {
        body.tag = "player";
        body.layer = kHeroLayer;
        body.add<engine::Collider>().radius = 0.3f;
    }
    static void aimAtHero(leaf::UnitMachine& m) {
        leaf::Parameter& p = m.record();
        p.attack = 40;
        p.targetLayer = 1u << kHeroLayer;
    }
};

// The weapons: the hero two to the left of the middle, tagged "player", its level loop off;
// enemies and bosses bare, a unit to the right, with the attack their weapons read.
class CombatHitsTest : public ::testing::Test, public CombatWorld {
protected:
    CombatHitsTest() : CombatWorld([](engine::GameObject& body) { body.tag = "player"; }) {
        // Only its speed factor is read here; its level loop stays out of the way.
        run->enabled = false;
        heroRoot->transform.localPosition = {-2, 0, 0};
    }

    leaf::FSM& enemy(int32_t health, int32_t attack = 0, engine::Vec3 at = {1, 0, 0}) {
        leaf::FSM& machine = addEnemy(health, at);
        machine.parameter.attack = attack;
        return machine;
    }
    leaf::BossFSM& boss(int32_t health, int32_t attack = 0, engine::Vec3 at = {1, 0, 0}) {
        leaf::BossFSM& machine = addBoss(health, at);
        machine.parameter.attack = attack;
        return machine;
    }

    static engine::Collider& collider(engine::GameObject& obj, bool trigger, float radius) {
        auto& c = obj.add<engine::Collider>();
        c.isTrigger = trigger;
        c.radius = radius;
        return c;
    }

    // Starts everything made so far, then gives the hero a plain stat line and takes every unit
    // past the hit window that shields a freshly spawned one.
    void settle() {
        world.tick();
        leaf::playerParameter& p = hero->parameter;
        p.attack = 100;
        p.damage = 1.0f;
        p.maxhealth = p.health = 10000;
        world.forEachObject([](engine::GameObject& o) {
            if (auto* m = o.get<leaf::UnitMachine>()) m->wudi_time = 1;
        });
    }

    template <class T>
    static engine::TemplateRef templateOf(std::string name) {
        return std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{std::move(name), [](engine::GameObject& o) { o.add<T>(); }});
    }

    // A chain of `depth` objects below `top`; returns the deepest.
    engine::GameObject& chainBelow(engine::GameObject& top, int depth) {
        engine::GameObject* o = &top;
        for (int i = 0; i < depth; ++i) o = &world.create("bone" + std::to_string(i), o);
        return *o;
    }
};

}  // namespace leafroad_test
