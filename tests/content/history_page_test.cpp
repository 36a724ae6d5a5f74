// The hub's page of runs, through the real scenes by pointer: a settled run shows as a card, its
// detail's 回放 plays it again in the run scene (its bar's 退出 brings the hub back) without
// changing the stored progress, and 导出 keeps a replay file that reads back as the run; the page
// buttons reach every kept run, a page of cards at a time.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/home/history_page.h"
#include "content/home/run_replay.h"
#include "content/run/talent_page.h"
#include "engine/platform/platform.h"
#include "engine/ui/layout.h"
#include "game/data/replay_file.h"
#include "game/data/run_history.h"
#include "tests/content/store_values.h"
#include "tests/content/ui_rects.h"
#include "tests/helpers/pointer_play.h"

namespace leafroad_test {
namespace {

constexpr float kCardMargin = 8;  // canvas units between a card's edge and its text

class HistoryPage : public ::testing::Test, public PointerPlay {
protected:
    HistoryPage() {
        platform.keepFile = [this](const std::string& name, const std::string& text) {
            kept[name] = text;
            return "已导出到 " + name;
        };
        scene.world.setPlatform(&platform);
    }
    ~HistoryPage() override { scene.world.setPlatform(nullptr); }

    std::string text(const std::string& path) {
        engine::GameObject* o = scene.world.find(path);
        return o && o->get<engine::UiText>() ? o->get<engine::UiText>()->text : "";
    }

    engine::Platform platform;
    std::map<std::string, std::string> kept;
};

TEST_F(HistoryPage, ASettledRunIsACardWhoseReplayAndExportLeaveProgressAlone) {
    startRun();
    press(content::kFirstOfferPath);
    for (int i = 0; i < 40 * 60; ++i) scene.world.tick();
    endRunFromMenu();
    const leaf::RunHistoryRecord run = leaf::storedRuns(*scene.store).at(0);
    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    press(content::kStartButtonPath);

    press(content::kHistoryEntryPath);
    const std::string card = text(content::historyCardPath(0) + "/text");
    EXPECT_NE(card.find("第" + std::to_string(run.level) + "关"), std::string::npos) << card;
    EXPECT_NE(card.find("击杀" + std::to_string(run.kills)), std::string::npos) << card;
    EXPECT_NE(card.find("★最佳"), std::string::npos) << card;
    // The text keeps off the card's frame.
    const engine::GameObject* cardBack = scene.world.find(content::historyCardPath(0));
    const engine::GameObject* cardText = scene.world.find(content::historyCardPath(0) + "/text");
    ASSERT_TRUE(cardBack && cardText);
    EXPECT_TRUE(covers(inset(engine::layoutOf(*cardBack).area, kCardMargin),
                       engine::layoutOf(*cardText).area));
    const engine::GameObject* second = scene.world.find(content::historyCardPath(1));
    EXPECT_TRUE(!second || !second->activeInHierarchy()) << "one run, one card";
    press(content::historyCardPath(0));

    press(content::kHistoryExportPath);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(leaf::readReplayFile(kept.begin()->second, "kept").run, run);
    EXPECT_NE(text(content::kHistoryExportNotePath).find("已导出到"), std::string::npos);

    const auto before = valuesOf(*scene.store);
    press(content::kHistoryReplayPath);
    content::RunReplay* replay = content::runReplay(scene.world);
    ASSERT_NE(replay, nullptr);
    for (int i = 0; i < 60 * 60 && !replay->done(); ++i) scene.world.tick();
    ASSERT_TRUE(replay->done());
    EXPECT_EQ(scene.run().kills, run.kills);
    EXPECT_NE(scene.world.find(content::kReplayBarPath), nullptr);
    press(content::kReplayQuitPath);
    EXPECT_EQ(scene.world.sceneName(), content::kHubScene);
    EXPECT_EQ(&scene.world.store(), scene.store.get());
    const auto after = valuesOf(*scene.store);
    EXPECT_EQ(after, before) << "a replay pays nothing and records nothing";
}

TEST_F(HistoryPage, ThePageButtonsReachTheBestRunOnALaterPage) {
    // The oldest run is the best; the newer ones fill two pages and a little of a third.
    constexpr int kRuns = 2 * content::kHistoryCards + 3;
    for (int n = 0; n < kRuns; ++n) {
        leaf::RunHistoryRecord r;
        r.started = "2027-01-02 10:" + std::to_string(10 + n);
        r.level = n == 0 ? 77 : 3;
        leaf::addRun(*scene.store, r);
    }
    openHub();
    press(content::kHistoryEntryPath);
    EXPECT_EQ(text(content::kHistoryPageLabelPath), "第 1 / 3 页");
    const std::string newest = text(content::historyCardPath(0) + "/text");

    // Forward page by page; the button past either end leaves the page as it was.
    const struct {
        const char* path;
        const char* label;
    } ends[] = {{content::kHistoryPrevPath, "第 1 / 3 页"},
                {content::kHistoryNextPath, "第 2 / 3 页"},
                {content::kHistoryNextPath, "第 3 / 3 页"},
                {content::kHistoryNextPath, "第 3 / 3 页"}};
    for (const auto& e : ends) {
        press(e.path);
        EXPECT_EQ(text(content::kHistoryPageLabelPath), e.label) << e.path;
    }
    // The last page holds the three oldest runs, the best the last of them.
    for (int i = 0; i < content::kHistoryCards; ++i) {
        const engine::GameObject* card = scene.world.find(content::historyCardPath(i));
        EXPECT_EQ(card && card->activeInHierarchy(), i < 3) << i;
    }
    const std::string best = content::historyCardPath(2);
    EXPECT_NE(text(best + "/text").find("★最佳"), std::string::npos) << text(best + "/text");
    press(best);
    EXPECT_NE(text(std::string(content::kHistoryDetailPath) + "/text").find("第77关"),
              std::string::npos);
    press(std::string(content::kHistoryDetailPath) + "/close");
    EXPECT_EQ(text(content::kHistoryPageLabelPath), "第 3 / 3 页") << "back on the page it left";

    press(content::kHistoryPrevPath);
    press(content::kHistoryPrevPath);
    press(content::kHistoryPrevPath);
    EXPECT_EQ(text(content::kHistoryPageLabelPath), "第 1 / 3 页");
    EXPECT_EQ(text(content::historyCardPath(0) + "/text"), newest);
}

}  // namespace
}  // namespace leafroad_test
