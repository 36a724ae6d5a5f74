// The real hub reached from the title and played through the pointer: the fixture of the tests
// that press the hub's buttons and pages and read what they show.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "engine/json/writer.h"
#include "engine/ui/elements.h"
#include "engine/ui/pointer.h"
#include "game/data/SaveData.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {

class HubWorld : public ::testing::Test {
protected:
    // Clicks the object at `path` and lets the frame end, when a requested scene load happens;
    // one more tick gives the new scene its first frame.
    void press(const std::string& path) {
        ASSERT_TRUE(pointer.click(path)) << path;
        scene.world.tick();
        scene.world.tick();
    }

    void openHub() {
        scene.world.loadSceneNow(content::kTitleScene);
        scene.world.tick();
        press(content::kStartButtonPath);
        ASSERT_EQ(scene.world.sceneName(), content::kHubScene);
    }

    // A run left at level 15 in the store, which the hub offers to continue.
    void storeRunToContinue() {
        leaf::SaveData stored;
        stored.LvNumber = 16;
        stored.player.lv = 15;
        stored.player.maxhealth = stored.player.health = 5000;
        stored.CequipData = leaf::makeEquipData();
        stored.skills = leaf::loadSkills(scene.world.resources())->dataArray;
        scene.store->setString(leaf::prefkey::PlayData, engine::json::toJson(stored));
    }

    // What the label at `path` reads, or a note that it is not on screen.
    std::string text(const std::string& path) {
        auto* label = scene.world.findComponent<engine::UiText>(path);
        return label ? label->text : "(not on screen: " + path + ")";
    }
    bool onScreen(const std::string& path) { return scene.world.find(path) != nullptr; }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

}  // namespace leafroad_test
