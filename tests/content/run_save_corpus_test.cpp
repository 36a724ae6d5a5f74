// Real run saves of every format version the game has written, kept under tests/saves/run_save/
// v<N>/ (captured with tests/saves/capture_run_saves.sh from the game of that version): each is
// offered by the hub, continued through the real hub and run scenes with the run it stored, then
// played on by the built-in player past its continue offer and its shop, which saves it again in
// this build's format.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/player/player_policy.h"
#include "engine/platform/platform.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "game/services/desktop_ads.h"
#include "tests/content/hub_world.h"

namespace leafroad_test {
namespace {

namespace fs = std::filesystem;
namespace key = leaf::prefkey;

const fs::path kCorpus = fs::path(LEAFROAD_SOURCE_ASSETS).parent_path() / "tests/saves/run_save";
constexpr int kPlayOnTicks = 180 * 60;

std::vector<fs::path> corpus() {
    std::vector<fs::path> files;
    for (const auto& version : fs::directory_iterator(kCorpus))
        for (const auto& file : fs::directory_iterator(version.path()))
            if (file.path().extension() == ".json") files.push_back(file.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The desktop's advert stand-in answers the continue offer, as in the game.
class RunSaveCorpus : public HubWorld, public ::testing::WithParamInterface<fs::path> {
protected:
    RunSaveCorpus() {
        platform_.makeAdBridge = [this](engine::ObjectHandle listener) {
            return ads_.make(listener);
        };
        scene.world.setPlatform(&platform_);
    }

    leaf::DesktopAds ads_{scene.world};
    engine::Platform platform_;
};

TEST_P(RunSaveCorpus, IsContinuedAndPlayedOn) {
    const std::string text = readFile(GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    const leaf::SaveData stored = leaf::parseRunSave(text);
    scene.store->setString(key::PlayData, text);
    // The pet and the skin the runs of the corpus were started with, as the store keeps them.
    scene.store->setInt(key::petOwned(1), 1);
    scene.store->setInt(key::petLV(1), 1);
    scene.store->setInt(key::savepetsnumber, 1);
    scene.store->setInt(key::skinUnlocked(5), 1);
    scene.store->setInt(key::skin, 5);

    openHub();
    ASSERT_TRUE(onScreen(content::kContinuePath)) << "the hub does not offer the run";
    press(content::kContinuePath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    const leaf::gamecontrol& run = scene.run();
    const leaf::playerFSM& hero = scene.hero();
    EXPECT_EQ(run.LvNumber, stored.LvNumber);
    EXPECT_EQ(run.coins, stored.coins);
    EXPECT_EQ(run.CequipData.itemsNumber, stored.CequipData.itemsNumber);
    EXPECT_EQ(run.CequipData.playerWea, stored.CequipData.playerWea);
    EXPECT_EQ(hero.parameter.lv, stored.player.lv);
    ASSERT_EQ(hero.skills.size(), stored.skills.size());
    for (size_t i = 0; i < stored.skills.size(); ++i)
        EXPECT_EQ(hero.skills[i].skillLV, stored.skills[i].skillLV) << "skill " << i;

    // The run scene stays while the run goes on; a run that ended has left it.
    auto level = [&] {
        auto* r = scene.world.findComponent<leaf::gamecontrol>("Main Camera");
        return r ? r->LvNumber : -1;
    };
    content::startPlayerPolicy(scene.world);
    std::optional<leaf::SaveData> again;
    for (int i = 0; i < kPlayOnTicks && level() >= 0; ++i) {
        scene.world.tick();
        const std::optional<std::string> now = scene.store->getString(key::PlayData);
        if (!again && now && *now != text) again = leaf::parseRunSave(*now);
        if (again && level() >= stored.LvNumber + 2) break;
    }
    ASSERT_TRUE(again) << "the continued run was not saved again";
    EXPECT_EQ(again->version, leaf::kRunSaveVersion);
    EXPECT_GE(level(), stored.LvNumber + 2) << "the run did not go on past its shop";
}

INSTANTIATE_TEST_SUITE_P(Saves, RunSaveCorpus, ::testing::ValuesIn(corpus()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             return info.param.parent_path().filename().string() + "_" +
                                    info.param.stem().string();
                         });

}  // namespace
}  // namespace leafroad_test
