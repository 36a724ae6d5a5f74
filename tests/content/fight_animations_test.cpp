// The check that each fighter's animation controller holds the states its machine plays and the
// events its weapons, shots and melee window wait for, against the shipped library.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/run/combat_animations.h"
#include "content/tuning/tuning.h"
#include "engine/core/resources.h"
#include "engine/json/data_error.h"

namespace leafroad_test {
namespace {

class FightAnimations : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so resources has to stay above the
    // library and the tuning loaded from it.
    engine::Resources resources;
    engine::AnimationLibrary library = engine::AnimationLibrary::load(resources);
    content::RunTuning tuning = *content::loadTuning(resources);
};

TEST_F(FightAnimations, TheShippedControllersDriveEveryFighter) {
    // Comparing with an empty list, rather than testing for emptiness, prints the unexpected
    // messages on failure.
    EXPECT_EQ(content::checkAnimations(library, tuning), std::vector<std::string>{});
    EXPECT_NO_THROW(content::requireAnimations(library, tuning));
}

TEST_F(FightAnimations, NamesWhatAFighterLacks) {
    struct Case {
        const char* what;
        std::function<void(content::RunTuning&)> change;
        std::string message;  // the first one reported
    };
    // The library is left alone and only the tuning changes: a fighter is pointed at an unsuitable
    // controller, or its ranged flag is flipped. With ranged off, enemies[3] needs "hit_on" in its
    // attack, which enemy_archer lacks; with it on, enemies[1] needs "arrowAttack", which
    // enemy_goblin lacks.
    const Case cases[] = {
        {"a controller that is not there", [](auto& t) { t.boss.controller = "dragon"; },
         "animations.json: /controllers/dragon: missing, and tuning.json /boss/controller names "
         "it"},
        {"a state the machine plays", [](auto& t) { t.hero.controller = "bird_red"; },
         "animations.json: /controllers/bird_red/states/run: missing, and the fighter "
         "tuning.json /hero/controller names plays it"},
        {"the switch of a melee weapon", [](auto& t) { t.enemies[3].ranged = false; },
         "animations.json: /controllers/enemy_archer/states/attack/events: needs \"hit_on\""},
        {"the shot of a ranged kind", [](auto& t) { t.enemies[1].ranged = true; },
         "animations.json: /controllers/enemy_goblin/states/attack/events: needs "
         "\"arrowAttack\""},
        {"a bird's shot", [](auto& t) { t.combat.blueBird.controller = "enemy_slime"; },
         "animations.json: /controllers/enemy_slime/states/idle/events: needs \"attack\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one change from leaking into the next.
        content::RunTuning broken = tuning;
        c.change(broken);
        std::vector<std::string> found = content::checkAnimations(library, broken);
        // Guards front(), which must not be called on an empty vector.
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), c.message);
        try {
            content::requireAnimations(library, broken);
            // Reached only when nothing was thrown; without it a silent requireAnimations would
            // pass.
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& e) {
            // The exception has to carry exactly the first message of the list, with nothing
            // added.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace leafroad_test
