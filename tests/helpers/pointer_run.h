// A run played by pointer through the real title, hub and run scenes: a press is a click on the
// object at a path and the two ticks that let its page answer; a new run is the title's start
// and the hub's new-run button; the menu's end button and its yes end the run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/run/settings_panel.h"
#include "engine/ui/pointer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {

class PointerRun {
public:
    void press(const std::string& path) {
        ASSERT_TRUE(pointer.click(path)) << path;
        scene.world.tick();
        scene.world.tick();
    }

    // From the title through the hub into a new run, whose hero has composed its stats.
    void startRun() {
        scene.world.loadSceneNow(content::kTitleScene);
        scene.world.tick();
        press(content::kStartButtonPath);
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
