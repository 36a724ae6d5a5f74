// A small fight for the weapons' tests: the run controller, the hero on "3"/"UnitRoot", and
// enemies and bosses made to order, with the log kept and the run's draws scriptable.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/combat/playerFSM.h"
#include "game/run/gamecontrol.h"

namespace leafroad_test {

class CombatHitsTest : public ::testing::Test {
protected:
    CombatHitsTest() {
        log_ = std::make_shared<engine::Log>();
        log_->setCapture(true);
        world.setLog(log_);
        engine::GameObject& camera = world.create("Main Camera");
        run = &camera.add<leaf::gamecontrol>();
        // Only its speed factor is read here; its level loop stays out of the way.
        run->enabled = false;
        heroRoot = &world.create("3");
        heroRoot->transform.localPosition = {-2, 0, 0};
        engine::GameObject& unit = world.create("UnitRoot", heroRoot);
        unit.tag = "player";
        hero = &unit.add<leaf::playerFSM>();
    }

    // An enemy: a root holding its "UnitRoot", which carries the machine and the "empty" tag.
    leaf::FSM& enemy(int32_t health, int32_t attack = 0, engine::Vec3 at = {1, 0, 0}) {
        engine::GameObject& root = world.create("enemy");
        root.transform.localPosition = at;
        engine::GameObject& unit = world.create("UnitRoot", &root);
        unit.tag = "empty";
        auto& machine = unit.add<leaf::FSM>();
        machine.parameter.health = machine.parameter.maxhealth = health;
        machine.parameter.attack = attack;
        return machine;
    }

    leaf::BossFSM& boss(int32_t health, int32_t attack = 0, engine::Vec3 at = {1, 0, 0}) {
        engine::GameObject& obj = world.create("Boss");
        obj.transform.localPosition = at;
        obj.tag = "empty";
        auto& machine = obj.add<leaf::BossFSM>();
        machine.parameter.health = machine.parameter.maxhealth = health;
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

    bool logged(std::string_view line) const {
        for (const std::string& l : log_->captured())
            if (l == line) return true;
        return false;
    }
    void clearLog() { log_->clearCaptured(); }

    engine::World world;
    leaf::gamecontrol* run = nullptr;
    engine::GameObject* heroRoot = nullptr;
    leaf::playerFSM* hero = nullptr;

private:
    std::shared_ptr<engine::Log> log_;
};

}  // namespace leafroad_test
