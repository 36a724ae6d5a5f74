// The real run scene loaded headless with a memory store, a captured log and a fixed seed, and
// the way a new run gets from the talent pick to the first shop stop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/run/run_scene.h"
#include "content/run/talent_page.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/pointer.h"
#include "game/combat/playerFSM.h"
#include "game/data/save.h"
#include "game/run/gamecontrol.h"
#include "tests/game/run_waves.h"

namespace leafroad_test {

class RunSceneWorld {
public:
    explicit RunSceneWorld(engine::Platform* platform = nullptr, uint64_t seed = 20240601) {
        world.setStore(store);
        world.log().setCapture(true);
        world.setRandom(std::make_unique<engine::Random>(seed));
        world.setPlatform(platform);
        content::registerScenes(world);
    }

    void load() {
        world.loadSceneNow(content::kRunScene);
        world.tick();
    }

    // Keeps the progress in a store file, as a player's data folder does, so that another world
    // can open it after this one is gone.
    void useStoreFile(const std::filesystem::path& file) {
        world.setStore(std::shared_ptr<engine::PreferenceStore>(engine::SqliteStore::open(file)));
    }

    // Enters the scene as the hub's continue button does: the carry-over asks for the stored run,
    // lives through a first frame (from which it is kept across loads) and the scene loads.
    void loadContinued() {
        world.create("save").add<leaf::save>().number = leaf::save::kContinuesStoredRun;
        world.tick();
        load();
    }

    // Loads the scene, takes the first talent offered and plays to the first shop stop.
    bool startAndPlayToShop(int32_t label, int seconds) {
        load();
        engine::UiPointer pointer(world);
        if (!pointer.click(content::kFirstOfferPath)) return false;
        world.tick();
        return playToShop(label, seconds);
    }

    leaf::gamecontrol& run() { return *world.findComponent<leaf::gamecontrol>("Main Camera"); }
    leaf::playerFSM& hero() { return *world.findComponent<leaf::playerFSM>("3/UnitRoot"); }

    // Ends the waves of the levels up to `label` as their enemies' deaths would, then plays until
    // the shop page shows; false when it does not within `seconds` of game time. A run that has
    // not begun is begun as the talent pick begins it. While level L is fought the next level
    // number is L + 1.
    bool playToShop(int32_t label, int seconds) {
        if (run().LvNumber == 0) run().startgame = true;
        for (int i = 0; i < seconds * 60 && !shopShown(); ++i) {
            if (!run().pausegame && run().LvNumber <= label + 1) endWave(world, run());
            world.tick();
        }
        return shopShown();
    }

    bool shopShown() { return run().shoppage->activeSelf(); }

    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    engine::World world;
};

}  // namespace leafroad_test
