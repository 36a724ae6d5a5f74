// The real run scene's road with the designer's numbers: the ground scrolls under the walking
// hero, and the first chest carrier reaches the hero and hands over its chest, which the bag
// button counts with a rising "+1".
#include <gtest/gtest.h>

#include "content/run/chest_gain_mark.h"
#include "engine/render/sprite_renderer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

TEST(RunRoad, TheFirstCarrierWalksUpToTheHeroWithItsChest) {
    RunSceneWorld scene;
    scene.load();
    ASSERT_TRUE(scene.hero().parameter.move);
    auto* ground = scene.world.findComponent<engine::SpriteRenderer>("ground");
    const float scroll = ground->uvOffsetX;
    int frames = 0;
    engine::ObjectHandle first;
    float lastX = 0;
    while (scene.hero().parameter.boxnumber == 0 && frames < 60 * 60) {
        scene.world.tick();
        ++frames;
        if (first.empty())
            if (engine::GameObject* carrier = scene.world.find("Scarecrow(Clone)"))
                first = carrier->handle();
        if (first) lastX = first->position().x;
    }
    EXPECT_EQ(scene.hero().parameter.boxnumber, 1);
    scene.world.tick();
    const engine::GameObject* gain = scene.world.find(content::kChestGainPath);
    ASSERT_NE(gain, nullptr) << "the bag shows the chest it gained";
    EXPECT_EQ(gain->get<engine::UiText>()->text, "+1");
    for (int i = 0; i < 2 * 60; ++i) scene.world.tick();
    EXPECT_EQ(scene.world.find(content::kChestGainPath), nullptr) << "and only for a moment";
    // It spawned after ten seconds, far to the right, and the hero touched it: it never got as
    // far as the hero's left, where a carrier that walks past hands its chest over.
    EXPECT_GT(frames, 10 * 60);
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(first);
    EXPECT_GT(lastX, -1.5f);
    EXPECT_NE(ground->uvOffsetX, scroll);
}

}  // namespace
}  // namespace leafroad_test
