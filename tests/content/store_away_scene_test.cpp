// The store file cannot be opened when the game starts (a full disk refuses to bring the file of
// an earlier version up to date), so the real hub plays from the defaults; the player takes the
// hub's advert bonus and buys a talent meanwhile. Once the disk has room the file opens, and what
// it held wins over the defaults while nothing earned is lost: the bonus the file says was
// already taken is not paid twice, and a talent level the file already has is not bought again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/services.h"
#include "content/home/hub_advert.h"
#include "content/home/hub_scene.h"
#include "content/home/talent_upgrade_page.h"
#include "content/home/title_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/store/fault_vfs.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "game/services/ads.h"
#include "game/services/desktop_ads.h"
#include "game/services/rewarded_overlay.h"
#include "tests/engine/raw_sqlite.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;
using engine::faultvfs::Fault;

struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> onFile;  // besides the fixture's 5000 leaves
    bool buyTalent;                                       // talent 2 bought with the bonus
    // Afterward on the file: the leaves (-1: 5000 + the leaves the session was left with), and
    // talent 2's level.
    int32_t leaves;
    int32_t talent2;
    bool dropped;  // the log tells of a change dropped
};

const Case kCases[] = {
    {"the bonus taken while away is paid on top of the file's leaves",
     {},
     false,
     5000 + leaf::kHubAdLeaves,
     0,
     false},
    {"the bonus the file says was taken is not paid twice",
     {{std::string(key::gg_leaf), 1}},
     false,
     5000,
     0,
     true},
    {"a talent bought with the bonus lands, at the price the session paid", {}, true, -1, 1, false},
    {"a talent level the file already has is not bought again, and its price is given back",
     {{key::tianfuLv(2), 4}},
     true,
     5000 + leaf::kHubAdLeaves,
     4,
     true},
};

TEST(StoreAwayScenes, TheHubPlaysFromDefaultsAndTheFileWinsWithoutLosingWhatWasEarned) {
    const FaultLayer layer;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        plantStore(dir / "prefs.sqlite", "layout2.sql", c.onFile);
        engine::World world;
        leaf::DesktopAds ads{world, 0.1f};
        engine::Platform platform;
        platform.makeAdBridge = [&ads](engine::ObjectHandle h) { return ads.make(h); };
        world.setPlatform(&platform);
        world.setRandom(std::make_unique<engine::Random>(5));
        world.log().setCapture(true);
        content::registerScenes(world);
        engine::faultvfs::set(Fault::DiskFull);
        app::openStore(world, dir.path());
        ASSERT_TRUE(world.storeKeeper().troubled());

        engine::UiPointer pointer{world};
        auto press = [&](const std::string& path) {
            ASSERT_TRUE(pointer.click(path)) << path;
            world.tick();
            world.tick();
        };
        world.loadSceneNow(content::kTitleScene);
        world.tick();
        press(content::kStartButtonPath);
        ASSERT_EQ(world.sceneName(), content::kHubScene);
        press(content::kHubAdvertPath);
        for (int i = 0; i < 30; ++i) world.tick();  // the stand-in's view, then its reward
        ASSERT_EQ(world.store().getInt(std::string(key::gold_leaf)), leaf::kHubAdLeaves)
            << "the session plays from the defaults";
        press(std::string(leaf::kAdOverlayName) + "/close");
        if (c.buyTalent) {
            press(content::kTalentEntryPath);
            press(content::talentButtonPath(2));
            ASSERT_EQ(world.store().getInt(key::tianfuLv(2)), 1);
        }
        const int32_t sessionLeaves = world.store().getInt(std::string(key::gold_leaf));
        ASSERT_TRUE(world.storeKeeper().troubled()) << "the file stayed away";

        engine::faultvfs::set(Fault::None);
        for (int frame = 0; frame < 60 * 60 && world.storeKeeper().troubled(); ++frame)
            world.tick();
        ASSERT_FALSE(world.storeKeeper().troubled()) << world.storeKeeper().problem();
        world.tick();

        auto disk = engine::SqliteStore::open(dir / "prefs.sqlite");
        const int32_t leaves = c.leaves >= 0 ? c.leaves : 5000 + sessionLeaves;
        EXPECT_EQ(disk->getInt(std::string(key::gold_leaf)), leaves);
        EXPECT_EQ(world.store().getInt(std::string(key::gold_leaf)), leaves);
        EXPECT_EQ(disk->getInt(std::string(key::gg_leaf)), 1);
        EXPECT_EQ(disk->getInt(key::tianfuLv(2)), c.talent2);
        EXPECT_EQ(world.log().contains("a change made meanwhile is dropped"), c.dropped);
    }
}

}  // namespace
}  // namespace leafroad_test
