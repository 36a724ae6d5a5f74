// The window's key line: it names only the keys that would press something on the page shown,
// on the real scenes, and is set legibly (12 window pixels) or not at all.
#include <gtest/gtest.h>

#include <string>

#include "content/home/character_page.h"
#include "content/home/hub_scene.h"
#include "content/run/talent_page.h"
#include "engine/ui/pointer.h"
#include "engine/ui/shortcut.h"
#include "frontend/key_hint.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

// A plain substring search, so it passes whatever other hints share the line and wherever the
// words stand in it.
bool says(const std::string& line, const char* words) {
    return line.find(words) != std::string::npos;
}

TEST(KeyHint, NamesOnlyTheKeysThatWorkOnThePageShown) {
    RunSceneWorld scene;
    engine::UiPointer pointer(scene.world);
    // Works the line out afresh at every call, so each check sees the page as the last click and
    // tick left it. Keeping one result would test a page no longer shown.
    const auto line = [&] { return frontend::keyHintText(engine::reachableShortcuts(pointer)); };

    scene.world.loadSceneNow(content::kHubScene);
    scene.world.tick();
    EXPECT_FALSE(says(line(), "技能")) << line();
    EXPECT_TRUE(says(line(), "Esc 返回")) << "the hub's home button: " << line();
    EXPECT_TRUE(says(line(), "回车 确认")) << "the start button: " << line();
    ASSERT_TRUE(pointer.click(content::kCharacterEntryPath));
    scene.world.tick();
    EXPECT_TRUE(says(line(), "Esc 返回")) << line();
    EXPECT_FALSE(says(line(), "回车 确认")) << "the page covers the start button: " << line();

    scene.load();
    EXPECT_FALSE(says(line(), "技能")) << "the talent draw covers the skills: " << line();
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    scene.world.tick();
    EXPECT_TRUE(says(line(), "1-5 技能")) << line();
    EXPECT_TRUE(says(line(), "Esc 设置")) << line();
    EXPECT_TRUE(says(line(), "F11 全屏"));
}

TEST(KeyHint, IsTwelveWindowPixelsTallOrLeftOut) {
    struct Case {
        float scale;  // window pixels a canvas unit
        bool shown;
    };
    // The size in canvas units times the scale must reach 12 pixels. At 0.75 that takes 16 units,
    // which still fits the strip; at 0.6 it would take 20, which is refused. At scale 0 no size
    // could ever reach it, so the hint must be left out.
    for (const Case& c : {Case{2, true}, Case{1, true}, Case{0.75f, true}, Case{0.6f, false},
                          Case{0.3f, false}, Case{0, false}}) {
        SCOPED_TRACE(c.scale);
        const std::optional<float> size = frontend::keyHintSize(c.scale);
        ASSERT_EQ(size.has_value(), c.shown);
        // The assertion above has already matched an absent size to its case; leaving here keeps
        // the reads below off an empty optional.
        if (!size) continue;
        EXPECT_GE(*size * c.scale, frontend::kKeyHintPixels - 0.01f);
        EXPECT_LE(*size, frontend::kKeyHintStrip);
    }
}

}  // namespace
}  // namespace leafroad_test
