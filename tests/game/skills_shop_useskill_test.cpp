// The five active skills started from the battle screen's buttons: which look each one makes and
// where, and what it does to the hero and to the run controller's skill flags.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/run_waves.h"
#include "tests/game/skills_shop_world.h"

namespace leafroad_test {
namespace {

engine::GameObject* findClone(engine::World& world, const std::string& name) {
    engine::GameObject* found = nullptr;
    world.forEachObject([&](engine::GameObject& o) {
        // The search runs on to the end, so with several objects of that name the last one visited
        // is returned; with none the result is null.
        if (o.name() == name) found = &o;
    });
    return found;
}

struct ActiveCase {
    int32_t kind;
    const char* look;  // "" when the skill makes none
    engine::Vec3 at;
    int64_t health;  // after starting from 500 of 1000
    int32_t attacktemp;
    float attacktemptime;
    bool skill3use;
    bool skill5use;
};
// The heal adds 100 here, from 500 to 600, and kind 4 sets a bonus of 50 with a time of 10. Kinds
// 3 and 5 act through the run controller's flags and leave these stats alone.
const ActiveCase kActive[] = {
    {1, "skill1(Clone)", {0, -1.82f, 0}, 500, 0, 0, false, false},
    {2, "skill2(Clone)", {-1.72f, -1.52f, 0}, 600, 0, 0, false, false},
    {3, "", {}, 500, 0, 0, true, false},
    {4, "skill4(Clone)", {-1.73f, -1.49f, 0}, 500, 50, 10, false, false},
    {5, "skill5(Clone)", {0, 0, 0}, 500, 0, 0, false, true},
};

TEST(ShopActiveSkills, EachKindMakesItsLookAndDoesItsPart) {
    for (const ActiveCase& c : kActive) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        ShopWorld w;
        w.stats().maxhealth = 1000;
        w.stats().health = 500;
        // The buttons are bound in reverse, so button 6 - k starts kind k.
        w.shop->playerskills = {5, 4, 3, 2, 1};
        const size_t before = w.world.objectCount();
        // Kind 2 is started by button 4, whose entry at index 3 is 2. A call that took the button
        // number for the kind would make the wrong look.
        w.shop->useskill(6 - c.kind);

        if (*c.look) {
            engine::GameObject* look = findClone(w.world, c.look);
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->position(), c.at);
            // One object more than before, so the skill made its look once and nothing besides.
            EXPECT_EQ(w.world.objectCount(), before + 1);
        } else {
            EXPECT_EQ(w.world.objectCount(), before);
        }
        EXPECT_EQ(w.stats().health, c.health);
        EXPECT_EQ(w.stats().attacktemp, c.attacktemp);
        EXPECT_EQ(w.stats().attacktemptime, c.attacktemptime);
        EXPECT_EQ(w.run->skill3use, c.skill3use);
        EXPECT_EQ(w.run->skill5use, c.skill5use);
    }
}

TEST(ShopActiveSkills, ButtonsAndKindsOutsideTheBindingDoNothing) {
    ShopWorld w;
    w.shop->playerskills = {1, 7, 0};
    const leaf::playerParameter before = w.stats();
    const size_t objects = w.world.objectCount();
    // Button 2 is bound to 7 and button 3 to 0, neither of which is a kind; 0, 4 and -1 lie
    // outside the three bindings. Button 1 is left out because it would start a real skill.
    for (int32_t button : {0, 2, 3, 4, -1}) w.shop->useskill(button);
    EXPECT_EQ(w.world.objectCount(), objects);
    EXPECT_EQ(w.stats(), before);
    EXPECT_FALSE(w.run->skill3use);
    EXPECT_FALSE(w.run->skill5use);
}

TEST(ShopActiveSkills, TheHealStopsAtFullHealth) {
    ShopWorld w;
    w.stats().maxhealth = 1000;
    // The heal of 100 would reach 1050, so it has to stop at the maximum of 1000.
    w.stats().health = 950;
    w.shop->useskill(2);
    EXPECT_EQ(w.stats().health, 1000);
}

TEST(ShopActiveSkills, WithoutALookTheSkillStillActs) {
    ShopWorld w;
    // Without a template there is nothing to make, but the attack bonus must still be given.
    w.shop->skill4 = nullptr;
    w.shop->useskill(4);
    EXPECT_EQ(w.stats().attacktemp, 50);
    EXPECT_EQ(findClone(w.world, "skill4(Clone)"), nullptr);
}

}  // namespace
}  // namespace leafroad_test
