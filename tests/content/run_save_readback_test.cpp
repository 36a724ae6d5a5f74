// Whole runs played by the built-in player through the real title, hub and run scenes, at every
// difficulty: every run save the game writes on the way reads back through the reader the hub's
// continue button uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/home/title_scene.h"
#include "content/player/player_policy.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/store/memory_store.h"
#include "engine/util/log.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "game/services/desktop_ads.h"
#include "game/services/local_account.h"
#include "game/services/play_time_rule.h"

namespace leafroad_test {
namespace {

// The line the run save writes to the log each time it stores the run.
constexpr std::string_view kSavedLine = "save success! coins:";
// Long enough for many shop stops at the easiest difficulty; harder runs mostly end sooner.
constexpr int32_t kEndAtLevel = 60;
constexpr int kMaxTicks = 400'000;

struct Played {
    int saves = 0;
    std::vector<std::string> refusals;
    int32_t mostSkillTakes = 0;  // the most shop skills bought, over the saves
    bool lowCriticalSaved = false;
    bool ended = false;
};

// The same set-up as a headless start of the game with --seed: the desktop's stand-ins for the
// services and the built-in player, on a store in memory.
class PlayedRun {
public:
    PlayedRun(uint64_t seed, int32_t difficulty) {
        platform_.makeAdBridge = [this](engine::ObjectHandle listener) {
            return ads_.make(listener);
        };
        platform_.account = &account_;
        platform_.compliance = &playTime_;
        world_.setPlatform(&platform_);
        content::registerScenes(world_);
        world_.setRandom(std::make_unique<engine::Random>(seed));
        world_.setStore(store_);
        world_.log().setCapture(true);
        content::PolicyOptions policy;
        policy.difficulty = difficulty;
        policy.endAtLevel = kEndAtLevel;
        content::startPlayerPolicy(world_, policy);
    }

    // Plays from the title until the run has ended and the scene after its settlement shows.
    Played play() {
        Played out;
        world_.loadSceneNow(content::kTitleScene);
        bool inRun = false;
        for (int i = 0; i < kMaxTicks; ++i) {
            world_.tick();
            bool saved = false;
            for (const std::string& line : world_.log().captured())
                saved |= line.starts_with(kSavedLine);
            world_.log().clearCaptured();
            if (saved) readBack(out);
            inRun |= world_.sceneName() == content::kRunScene;
            if (inRun && world_.sceneName() != content::kRunScene) {
                out.ended = true;
                break;
            }
        }
        return out;
    }

private:
    // Reads the stored text from a store of its own, as the hub would find it after a restart,
    // so that a refusal does not change the run being played.
    void readBack(Played& out) {
        const std::optional<std::string> text = store_->getString(leaf::prefkey::PlayData);
        ASSERT_TRUE(text) << "a save was logged but nothing is stored";
        ++out.saves;
        engine::MemoryStore copy;
        copy.setString(leaf::prefkey::PlayData, *text);
        engine::Log log;
        log.setCapture(true);
        const std::optional<leaf::SaveData> read = leaf::readRunSave(copy, log);
        if (!read) {
            const auto& lines = log.captured();
            out.refusals.push_back(lines.empty() ? "(no reason logged)" : lines.back());
            return;
        }
        int32_t takes = 0;
        for (const leaf::SkillItem& s : read->skills) takes += s.skillLV;
        out.mostSkillTakes = std::max(out.mostSkillTakes, takes);
        out.lowCriticalSaved |= read->player.bowattack < 0;
    }

    engine::World world_;
    leaf::DesktopAds ads_{world_};
    leaf::LocalAccount account_{world_};
    leaf::PlayTimeRule playTime_{world_, 0};
    engine::Platform platform_;
    std::shared_ptr<engine::MemoryStore> store_ = std::make_shared<engine::MemoryStore>();
};

struct Campaign {
    uint64_t seed;
    int32_t difficulty;
};

const Campaign kCampaigns[] = {
    {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3},
};

TEST(RunSaveReadBack, EverySaveOfSeededWholeRunsIsReadBack) {
    int saves = 0;
    int32_t mostTakes = 0;
    bool lowCritical = false;
    for (const Campaign& c : kCampaigns) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", difficulty " +
                     std::to_string(c.difficulty));
        const Played run = PlayedRun(c.seed, c.difficulty).play();
        EXPECT_TRUE(run.ended) << "the run did not end";
        EXPECT_GT(run.saves, 0) << "no shop was left";
        for (const std::string& reason : run.refusals) ADD_FAILURE() << reason;
        saves += run.saves;
        mostTakes = std::max(mostTakes, run.mostSkillTakes);
        lowCritical |= run.lowCriticalSaved;
    }
    // The runs went far enough to buy many skills, among them the one that lowers the critical
    // chance below zero.
    EXPECT_GT(saves, 20);
    EXPECT_GT(mostTakes, 20);
    EXPECT_TRUE(lowCritical);
}

}  // namespace
}  // namespace leafroad_test
