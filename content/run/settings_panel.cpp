// The pause menu's layout: a wooden panel with a title, two slider rows and the continue button.
#include "content/run/settings_panel.h"

#include <string>

#include "content/run/run_music.h"
#include "content/run/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "engine/util/math.h"
#include "game/run/gamecontrol.h"
#include "game/ui/multilayernumber.h"
#include "game/ui/musiccontrol.h"

namespace content {

namespace {

// Lays out the pause menu and the button that opens it, and connects both to the running game.
// buildSettingsMenu places the opener on the canvas, makes the page and has buildPanel fill it
// with two rows from settingRow, each a slider paired with a value label. A behaviour added to
// each slider is given references to that slider and its label. The buttons act through
// onRunControl, which looks the run controller up at the moment of the press, so building the menu
// needs no controller.
constexpr engine::Color kInk{0.17f, 0.12f, 0.10f, 1};  // text on the panel's cream
constexpr float kPanelTop = 250, kPanelWidth = 440, kPanelHeight = 460;
constexpr float kRowHeight = 44, kFirstRowTop = 120, kRowStep = 100;
constexpr float kCaptionLeft = 30, kCaptionWidth = 90;
constexpr float kSliderLeft = 120, kSliderWidth = 210, kSliderHeight = 36;
constexpr float kValueLeft = 340, kValueWidth = 80;
constexpr float kTextSize = 30;
// The two button centres sit kButtonShift either side of the panel's middle: at 180 wide they span
// -190 to -10 and 10 to 190, leaving a gap of 20.
constexpr float kButtonTop = 340, kButtonWidth = 180, kButtonHeight = 80, kButtonShift = 100;
constexpr int kSpeedMin = 1, kSpeedMax = 5;
constexpr float kVolumeFull = 100;

// One setting: a caption, the slider and the label that shows its value.
struct Row {
    engine::GameObject& slider;
    engine::Ref<engine::UiText> value;
};

Row settingRow(engine::World& world, engine::GameObject& panel, const std::string& name,
               const char* caption, int index, float min, float max, float start) {
    // Row 0 starts at 120 and row 1 at 220, measured from the panel's top.
    const float top = kFirstRowTop + kRowStep * static_cast<float>(index);
    addText(uiObject(world, panel, name + "Caption",
                     fromTopLeft(kCaptionLeft, top, kCaptionWidth, kRowHeight)),
            caption, kTextSize, engine::UiText::Align::Left)
        .color = kInk;
    // The slider is lower than its row, so half the difference, (44 - 36) / 2 = 4, centres it: in
    // row 0 it starts at 124.
    engine::GameObject& slider =
        uiObject(world, panel, name + "Slider",
                 fromTopLeft(kSliderLeft, top + (kRowHeight - kSliderHeight) / 2, kSliderWidth,
                             kSliderHeight));
    auto& s = slider.add<engine::UiSlider>();
    s.minValue = min;
    s.maxValue = max;
    s.value = start;
    s.wholeNumbers = true;
    engine::GameObject& value = uiObject(world, panel, name + "Value",
                                         fromTopLeft(kValueLeft, top, kValueWidth, kRowHeight));
    // Left empty because each row formats its value differently; buildPanel writes the starting
    // text.
    auto& text = addText(value, "", kTextSize);
    text.bold = true;
    text.color = kInk;
    return {slider, value.ref<engine::UiText>()};
}

// The buttons reach the run controller by its object's name, as the game's behaviours do.
void onRunControl(engine::World& world, void (leaf::gamecontrol::*operation)()) {
    // With no controller in the scene a press does nothing.
    if (auto* run = world.findComponent<leaf::gamecontrol>("Main Camera")) (run->*operation)();
}

void buildPanel(engine::World& world, engine::GameObject& menu) {
    engine::GameObject& panel =
        uiObject(world, menu, "settings", {0, kPanelTop, kPanelWidth, kPanelHeight});
    auto& frame = panel.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    auto& title = addText(uiObject(world, panel, "title", {0, 24, kPanelWidth, 56}), "设置", 40);
    title.bold = true;
    title.color = kInk;

    Row speed = settingRow(world, panel, "speed", "速度", 0, kSpeedMin, kSpeedMax, kSpeedMin);
    auto& speedControl = speed.slider.add<leaf::multilayernumber>();
    speedControl.mulSlider = speed.slider.ref<engine::UiSlider>();
    speedControl.beishu = speed.value;
    speed.value->text = "X" + std::to_string(kSpeedMin);

    // The music's volume runs 0..1 and the slider 0..100, so 0.8 becomes 80. Deriving it from
    // kRunMusicVolume keeps the slider in step with the music buildRunMusic starts.
    const float volume = kRunMusicVolume * kVolumeFull;
    Row music = settingRow(world, panel, "volume", "音量", 1, 0, kVolumeFull, volume);
    auto& volumeControl = music.slider.add<leaf::musiccontrol>();
    volumeControl.mulSlider = music.slider.ref<engine::UiSlider>();
    volumeControl.beishu = music.value;
    music.value->text = std::to_string(engine::toInt(volume));

    engine::addShortcuts(
        textButton(world, panel, "continue",
                   {-kButtonShift, kButtonTop, kButtonWidth, kButtonHeight}, "button_green", "继续",
                   [&world] { onRunControl(world, &leaf::gamecontrol::nextgame); }),
        {engine::Shortcut::Main, engine::Shortcut::Back});
    // Ending the run settles it and leaves the world paused behind the settlement page, so
    // nothing fights on under it; only the menu itself goes.
    textButton(world, panel, "endrun", {kButtonShift, kButtonTop, kButtonWidth, kButtonHeight},
               "button", "结束冒险", [&world, page = menu.handle()] {
                   onRunControl(world, &leaf::gamecontrol::Allend);
                   // The page is captured as a handle and looked up on the press, so one that no
                   // longer resolves is skipped.
                   if (engine::GameObject* shown = page.get()) shown->setActive(false);
               });
}

}  // namespace

engine::ObjectHandle buildSettingsMenu(engine::World& world, engine::GameObject& canvas) {
    // The callback keeps a reference to the world, so the world must outlive this button.
    engine::addShortcuts(
        textButton(world, canvas, "menuButton", fromTopLeft(16, 16, 110, 52), "button", "设置",
                   [&world] { onRunControl(world, &leaf::gamecontrol::menuopen); }),
        {engine::Shortcut::Settings});
    engine::GameObject& menu = uiPage(world, canvas, "menu");
    buildPanel(world, menu);
    return menu.handle();
}

}  // namespace content
