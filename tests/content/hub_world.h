// The real hub reached from the title and played through the pointer: the fixture of the tests
// that press the hub's buttons and pages and read what they show.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/json/writer.h"
#include "engine/ui/elements.h"
#include "game/data/SaveData.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "tests/helpers/pointer_play.h"

namespace leafroad_test {

class HubWorld : public ::testing::Test, public PointerPlay {
protected:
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
};

}  // namespace leafroad_test
