// The fight's texts as the run scene builds them: a number over the hero starts clear of the
// hero's level tag and health bar, and tags and numbers are outlined and kept apart in groups
// of their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

const engine::GameObject* newestNumber(const engine::World& world) {
    const engine::GameObject* found = nullptr;
    world.forEachObject([&](engine::GameObject& o) {
        if (o.name() == "floatpoint(Clone)" && !o.children().empty())
            found = o.children().front().get();
    });
    return found;
}

TEST(FightTexts, TheHerosNumbersStartAboveItsTagAndBar) {
    RunSceneWorld scene;
    scene.load();
    leaf::playerFSM& hero = scene.hero();
    const engine::GameObject* tag = hero.Lvshow.get();
    ASSERT_NE(tag, nullptr);
    const auto* tagText = tag->get<engine::WorldText>();
    ASSERT_NE(tagText, nullptr);
    hero.parameter.health = hero.parameter.maxhealth = 1000;
    for (const char* kind : {"hurt", "heal"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) == "hurt")
            hero.behurt(120);
        else
            hero.addblood(50);
        const engine::GameObject* number = newestNumber(scene.world);
        ASSERT_NE(number, nullptr);
        const auto* text = number->get<engine::WorldText>();
        // World y grows upwards; the bar sits under the tag.
        const float numberBottom = number->position().y - text->size / 2;
        const float tagTop = tag->position().y + tagText->size / 2;
        EXPECT_GT(numberBottom, tagTop);
        EXPECT_TRUE(text->outline);
        EXPECT_NE(text->keepApart, 0);
        EXPECT_NE(text->keepApart, tagText->keepApart);
    }
    EXPECT_TRUE(tagText->outline);
    EXPECT_NE(tagText->keepApart, 0);
}

}  // namespace
}  // namespace leafroad_test
