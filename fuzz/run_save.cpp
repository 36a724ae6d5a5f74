// The run save as the game meets it: the hub's continue check, then a continued run scene that
// restores the save and plays a few frames on it, so that a stored value outside the ranges play
// keeps reaches the arithmetic of the first frames only if the reader let it through.
#include <memory>
#include <string>

#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "fuzz/fuzz_target.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/run/PlayerSave.h"

namespace {

struct ContinuedRun {
    ContinuedRun() : store(std::make_shared<engine::MemoryStore>()) {
        world.setStore(store);
        content::registerScenes(world);
        carried = &world.create("save").add<leaf::save>();
        world.awakePending();
        world.keepOnLoad(carried->gameObject());
    }

    std::shared_ptr<engine::MemoryStore> store;
    engine::World world;
    leaf::save* carried = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ContinuedRun r;
    r.store->deleteAll();
    r.store->setString(leaf::prefkey::PlayData, std::string(leafroad_fuzz::textOf(data, size)));
    leaf::PlayerSave::continuable(*r.store, r.world.log());
    // A refused save was moved aside by the check; the continue below reads the text itself.
    r.store->setString(leaf::prefkey::PlayData, std::string(leafroad_fuzz::textOf(data, size)));
    r.carried->number = 1;
    r.world.loadSceneNow(content::kRunScene);
    for (int frame = 0; frame < 3; ++frame) r.world.tick();
    return 0;
}
