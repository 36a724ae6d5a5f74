// The real game from the title on, on a store in a file of its own, with the desktop advert
// stand-in playing short views: the fixture of the tests that play the hub's and the run's
// actions through the pointer and read what the store and the pages hold after them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/skin_page.h"
#include "content/home/title_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/json/writer.h"
#include "engine/platform/platform.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/elements.h"
#include "engine/ui/pointer.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "game/run/PlayerSave.h"
#include "game/services/desktop_ads.h"

namespace leafroad_test {

class Game {
public:
    explicit Game(const std::filesystem::path& file) {
        platform.makeAdBridge = [this](engine::ObjectHandle h) { return ads.make(h); };
        world.setPlatform(&platform);
        world.setRandom(std::make_unique<engine::Random>(77));
        world.log().setCapture(true);
        content::registerScenes(world);
        store = std::shared_ptr<engine::SqliteStore>(engine::SqliteStore::open(file));
        world.setStore(store);
    }

    void press(const std::string& path) {
        ASSERT_TRUE(pointer.click(path)) << path;
        ticks(2);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) world.tick();
    }
    void toHub() {
        world.loadSceneNow(content::kTitleScene);
        world.tick();
        press(content::kStartButtonPath);
        ASSERT_EQ(world.sceneName(), content::kHubScene);
    }
    void typeCode(const std::string& code) {
        press(content::kSkinCodeButtonPath);
        press(content::kCodeFieldPath);
        pointer.typeText(code);
    }
    // The settings menu's end-run button.
    void endRun() {
        press("Canvas/menuButton");
        press("Canvas/menu/settings/endrun");
        press("Canvas/menu/endconfirm/panel/yes");
    }
    // What the label at `path` reads, or a note that it is not on screen.
    std::string text(const std::string& path) {
        auto* label = world.findComponent<engine::UiText>(path);
        return label ? label->text : "(not on screen: " + path + ")";
    }

    engine::World world;
    leaf::DesktopAds ads{world, 0.1f};
    engine::Platform platform;
    std::shared_ptr<engine::SqliteStore> store;
    engine::UiPointer pointer{world};
};

// A stored run whose next level is `LvNumber`, to be continued from the hub; the continued
// run starts the next level at once, so it settles one level further on.
inline void storeRunAt(engine::PreferenceStore& store, engine::World& world, int32_t LvNumber) {
    leaf::SaveData run;
    run.LvNumber = LvNumber;
    run.player.lv = LvNumber - 1;
    run.CequipData = leaf::makeEquipData();
    run.skills = leaf::loadSkills(world.resources())->dataArray;
    store.setString(leaf::prefkey::PlayData, engine::json::toJson(run));
}

// From the title into the stored run.
inline void continueRun(Game& g) {
    g.toHub();
    g.press(content::kContinuePath);
    ASSERT_EQ(g.world.sceneName(), "playscence");
}

// A test name made of a row's name: every character but letters and digits becomes '_'.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace leafroad_test
