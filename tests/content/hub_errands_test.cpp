// The built-in player's errands in the real hub: the wheel once the talents are capped, the pets
// (bought, taken along, advanced, refined) and the skins (exchanged, worn), each through the
// pages' buttons, and none of them when there is nothing to do.
#include "content/player/hub_errands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/home/title_scene.h"
#include "content/player/player_policy.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "game/data/wallet.h"
#include "game/home/pet_state.h"
#include "game/home/talent_prices.h"

namespace leafroad_test {
namespace {

struct Hub {
    engine::World world;
    engine::PreferenceStore* store = nullptr;
    Hub() {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(5));
        content::registerScenes(world);
        store = &world.store();
    }
    // From the title through the hub into the run; the player's presses.
    std::string playToRun() {
        const content::PlayerPolicy& player = content::startPlayerPolicy(world);
        world.loadSceneNow(content::kTitleScene);
        for (int i = 0; i < 60 * 600 && world.sceneName() != content::kRunScene; ++i) world.tick();
        EXPECT_EQ(world.sceneName(), content::kRunScene) << player.inputLog();
        return player.inputLog();
    }
    int64_t held(leaf::Currency c) { return leaf::balance(*store, c); }
};

TEST(HubErrands, SpinsBuysCultivatesAndWearsThroughTheHubsButtons) {
    Hub h;
    const leaf::Balance& balance = leaf::balanceOf(h.world);
    for (int n = 1; n <= leaf::kTalentCount; ++n)
        if (n != leaf::kFameTalent)
            h.store->setInt(leaf::prefkey::tianfuLv(n), leaf::talentCap(balance, n));
    const int32_t spin = balance.wheel.spinPrice;
    h.store->setInt(leaf::prefkey::gold_leaf, 3 * spin + spin / 2);
    h.store->setInt(leaf::prefkey::pet_strone, 5);
    h.store->setInt(leaf::prefkey::petinit_strone, 3);
    h.store->setInt(leaf::prefkey::heroskinshards, 10);
    const std::string log = h.playToRun();

    // Three spins, and half a spin's leaves left (a prize may add leaves, never take them).
    EXPECT_NE(log.find("RotaryTable/window/wheel/drawBtn"), std::string::npos) << log;
    EXPECT_LT(h.held(leaf::Currency::GoldLeaves), spin);
    // The dearest pet the five stones pay for is pet 12, on the grid's last page; it is the only
    // one owned, so it is taken along and advanced from grade 1 (1 stone) and again at grade 2
    // (2 stones), which may fail.
    EXPECT_EQ(leaf::readPet(*h.store, 12).owned, true);
    EXPECT_EQ(h.store->getInt(leaf::prefkey::savepetsnumber), 12);
    const leaf::PetState pet = leaf::readPet(*h.store, 12);
    EXPECT_GE(pet.grade, 2);
    EXPECT_LT(h.held(leaf::Currency::RefineStones), std::max(pet.grade, 1))
        << "it advances while the stones pay the grade";
    // Ten shards buy skin 5, which outweighs the others the store holds.
    EXPECT_EQ(h.store->getInt(leaf::prefkey::skinUnlocked(5)), 1);
    EXPECT_EQ(h.store->getInt(leaf::prefkey::skin), 5);
    for (const char* page : {"petpage/back", "petpypage/back", "skinpage/back", "RotaryTable/back"})
        EXPECT_NE(log.find(page), std::string::npos) << page << " in\n" << log;
}

// The carried pet's grade costs more stones than are left, and it has no skill: one refine, and
// only one, rerolls it.
TEST(HubErrands, RefinesACarriedPetWithoutSkillsOnceWithAStoneTheAdvanceCannotUse) {
    Hub h;
    h.store->setInt(leaf::prefkey::petOwned(3), 1);
    h.store->setInt(leaf::prefkey::petLV(3), 2);
    h.store->setInt(leaf::prefkey::petSkillNumber(3), 0);
    h.store->setInt(leaf::prefkey::savepetsnumber, 3);
    h.store->setInt(leaf::prefkey::petinit_strone, 1);
    const std::string log = h.playToRun();
    size_t refines = 0;
    for (size_t at = 0; (at = log.find("petpypage/window/xiliang", at)) != std::string::npos; ++at)
        ++refines;
    EXPECT_EQ(refines, 1u) << log;
    EXPECT_EQ(log.find("jinjie"), std::string::npos) << log;
    EXPECT_EQ(h.held(leaf::Currency::RefineStones), 0);
    EXPECT_EQ(leaf::readPet(*h.store, 3).grade, 2);
}

TEST(HubErrands, PassOverEveryPageWithNothingToDo) {
    Hub h;
    // Leaves, but talents to save them for; no stones and no shards.
    h.store->setInt(leaf::prefkey::gold_leaf, 5);
    const std::string log = h.playToRun();
    for (const char* entry : {"wheelButton", "Canvas (1)/pets", "Canvas (1)/skins"})
        EXPECT_EQ(log.find(entry), std::string::npos) << entry << " in\n" << log;
    EXPECT_EQ(h.store->getInt(leaf::prefkey::gold_leaf), 5);
}

}  // namespace
}  // namespace leafroad_test
