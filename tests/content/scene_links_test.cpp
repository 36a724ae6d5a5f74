// Every link a rule asks for resolves in the scenes content builds: each scene as it is built,
// and a session played from the title through the hub into a run, in which enemies, bosses,
// carriers, effects and pages are made as the game goes and link when they are made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/player/player_policy.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/scene_link.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"

namespace leafroad_test {
namespace {

std::string unresolved(const engine::World& world) {
    std::string out;
    for (const engine::LinkFailure& f : world.linkFailures()) out += "\n  " + engine::describe(f);
    return out;
}

struct Session {
    engine::World world;
    explicit Session(uint64_t seed = 11) {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(seed));
        world.log().setCapture(true, 200);
        content::registerScenes(world);
    }
};

TEST(SceneLinks, EveryLinkResolvesInEachSceneAsItIsBuilt) {
    for (const char* scene : {content::kTitleScene, content::kHubScene, content::kRunScene}) {
        SCOPED_TRACE(scene);
        Session s;
        s.world.loadSceneNow(scene);
        for (int i = 0; i < 60; ++i) s.world.tick();
        EXPECT_EQ(s.world.sceneName(), scene);
        EXPECT_TRUE(s.world.linkFailures().empty())
            << "links that do not resolve in " << scene << ":" << unresolved(s.world);
    }
}

TEST(SceneLinks, EveryLinkResolvesThroughAPlayedSession) {
    Session s;
    const content::PlayerPolicy& player = content::startPlayerPolicy(s.world);
    s.world.loadSceneNow(content::kTitleScene);
    bool reachedRun = false;
    // Through the title and the hub, then well into the run: waves, a shop stop, chests and a
    // boss are made and link on the way.
    for (int i = 0; i < 60 * 60 * 12; ++i) {
        s.world.tick();
        reachedRun = reachedRun || s.world.sceneName() == content::kRunScene;
    }
    EXPECT_TRUE(reachedRun) << player.inputLog();
    EXPECT_TRUE(s.world.linkFailures().empty())
        << "links that do not resolve:" << unresolved(s.world);
}

}  // namespace
}  // namespace leafroad_test
