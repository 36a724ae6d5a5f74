// Building the title: the scenery, the game's name, the start and the quit buttons.
#include "content/home/title_scene.h"

#include "content/home/carry_overs.h"
#include "content/home/home_backdrop.h"
#include "content/home/home_ui.h"
#include "content/home/title_login.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/home/startgame.h"

namespace content {

namespace {

constexpr float kCameraY = -1.2f;  // the road sits low, under the name
constexpr float kHeroScale = 1.8f;
constexpr float kLeafTop = 70, kLeafSize = 96;
// The name's box is 96 * 1.3 = 124.8 high and ends at 296.8, just above the tagline at 304. A
// larger name needs the tagline moved down.
constexpr float kNameTop = 172, kNameSize = 96;
constexpr float kTaglineTop = 304, kTaglineSize = 28;
// The start button ends at 720 + 96 = 816, so the quit button at 836 sits 20 below it.
constexpr float kButtonTop = 720, kButtonWidth = 300, kButtonHeight = 96;
constexpr float kQuitTop = 836, kQuitHeight = 72;
constexpr engine::Color kTagline{1, 1, 1, 0.95f};

}  // namespace

void buildTitleScene(engine::World& world) {
    // Loaded before anything is built, so a failure to read the tuning leaves the world without a
    // half-made title.
    auto tuning = loadTuning(world.resources());
    buildCarryOvers(world);
    buildHomeBackdrop(world, *tuning, {kCameraY, 0, kHeroScale, "hero"});

    engine::GameObject& canvas = homeCanvas(world, "Canvas");
    // The behaviour sits on the canvas that also holds the buttons, so the references their
    // callbacks keep to it stay good for as long as the buttons are there.
    auto& title = canvas.add<leaf::startgame>();
    uiObject(world, canvas, "leaf", {0, kLeafTop, kLeafSize, kLeafSize})
        .add<engine::UiImage>()
        .sprite = "gold_leaf";
    shadowedHeading(world, canvas, "name", {0, kNameTop, engine::Canvas::kWidth, kNameSize * 1.3f},
                    "落叶之路", kNameSize, kGold);
    engine::UiText& tagline =
        addText(uiObject(world, canvas, "tagline",
                         {0, kTaglineTop, engine::Canvas::kWidth, kTaglineSize * 1.5f}),
                "一路向前，收集金叶子", kTaglineSize);
    tagline.color = kTagline;

    engine::GameObject& start =
        textButton(world, canvas, "start", {0, kButtonTop, kButtonWidth, kButtonHeight},
                   "button_green", "开始游戏", [&title] { title.StartGame(); });
    engine::addShortcuts(start, {engine::Shortcut::Main});
    textButton(world, canvas, "quit", {0, kQuitTop, kButtonWidth, kQuitHeight}, "button",
               "退出游戏", [&title] { title.QuitGame(); });
    // Comes last because it copies the start button's place for the login button and then hides
    // the start button, so `start` must be fully placed by now.
    buildTitleLogin(world, canvas, start);
}

}  // namespace content
