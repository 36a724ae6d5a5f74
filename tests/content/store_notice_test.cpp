// The store notice in the real scenes: the strip shows in the title, the hub and the run while
// commits fail, stays out of the way of the buttons under it, and goes once a commit lands; a
// write-protected store shows it from the first frame of the hub, which still plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/store_notice_strip.h"
#include "engine/store/fault_vfs.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "tests/content/run_scene_world.h"
#include "tests/engine/failing_store.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

class StoreNoticeStrip : public ::testing::Test {
protected:
    void press(const std::string& path) {
        ASSERT_TRUE(pointer.click(path)) << path << " is covered or missing";
        scene.world.tick();
        scene.world.tick();
    }
    // The strip's text when it shows; empty when it is hidden.
    std::string shown() {
        engine::GameObject* strip = scene.world.find(content::kStoreNoticeStripPath);
        if (!strip || !strip->activeInHierarchy()) return "";
        return strip->findChild("text")->get<engine::UiText>()->text;
    }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

TEST_F(StoreNoticeStrip, ShowsInEverySceneWhileCommitsFailAndGoesWhenOneLands) {
    auto store = std::make_shared<FailingStore>();
    scene.world.setStore(store);
    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    EXPECT_EQ(shown(), "");

    // Enough failures to last through the title, the hub and into the run.
    store->failNext(9, engine::StoreFault::Full);
    store->setInt(leaf::prefkey::gold_leaf, 40);
    scene.world.tick();
    scene.world.tick();
    const std::string notice = "磁盘空间已满，进度暂存于内存，稍后自动重试保存";
    EXPECT_EQ(shown(), notice);
    press(content::kStartButtonPath);
    ASSERT_EQ(scene.world.sceneName(), content::kHubScene);
    scene.world.tick();
    EXPECT_EQ(shown(), notice);
    press(content::kNewRunPath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    scene.world.tick();
    EXPECT_EQ(shown(), notice);

    for (int frame = 0; frame < 60 * 120 && scene.world.storeKeeper().troubled(); ++frame)
        scene.world.tick();
    scene.world.tick();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(std::get<int32_t>(store->disk().at(std::string(leaf::prefkey::gold_leaf))), 40);
    EXPECT_EQ(std::get<int32_t>(store->disk().at(std::string(leaf::prefkey::trouble))), 1)
        << "the hub's writes made during the trouble landed too";
}

TEST_F(StoreNoticeStrip, AWriteProtectedStoreShowsItInTheHubWhichStillPlays) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    engine::SqliteStore::open(path)->setInt(leaf::prefkey::gold_leaf, 1234);
    engine::faultvfs::install();
    engine::faultvfs::set(engine::faultvfs::Fault::ReadOnly);
    scene.world.setStore(std::shared_ptr<engine::SqliteStore>(engine::SqliteStore::open(path)));
    engine::faultvfs::set(engine::faultvfs::Fault::None);

    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    scene.world.tick();
    EXPECT_EQ(shown(), "存档文件只读，进度暂存于内存，无法保存");
    press(content::kStartButtonPath);
    ASSERT_EQ(scene.world.sceneName(), content::kHubScene);
    EXPECT_EQ(scene.world.find(content::kBalancePath)->get<engine::UiText>()->text, "1234");
    press(content::kNewRunPath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    scene.world.tick();
    EXPECT_EQ(shown(), "存档文件只读，进度暂存于内存，无法保存");
}

}  // namespace
}  // namespace leafroad_test
