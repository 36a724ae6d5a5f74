// The real title, hub and run scenes played by pointer: a press is a click on the object at a
// path and the two ticks that let the frame end (when a requested scene load happens) and give
// the new scene its first frame; the hub is the title's start; a new run is the hub's new-run
// button; the menu's end button and its yes end the run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/run/settings_panel.h"
#include "engine/ui/pointer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {

class PointerPlay {
public:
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

    // From the title through the hub into a new run, whose hero has composed its stats.
    void startRun() {
        openHub();
        press(content::kNewRunPath);
        ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    }

    void endRunFromMenu() {
        press("Canvas/menuButton");
        press(content::kEndRunPath);
        press(content::kEndConfirmPath);
    }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

}  // namespace leafroad_test
