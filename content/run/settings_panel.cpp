// The pause menu's layout: a wooden panel with a title, two slider rows, the continue button and
// the end button with the question it asks first; and the game speed kept between runs.
#include "content/run/settings_panel.h"

#include <algorithm>
#include <string>

#include "content/run/run_music.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/shortcut.h"
#include "engine/util/math.h"
#include "game/data/pref_keys.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"
#include "game/run/settlement.h"
#include "game/ui/multilayernumber.h"
#include "game/ui/musiccontrol.h"

namespace content {

namespace {

constexpr engine::Color kInk{0.17f, 0.12f, 0.10f, 1};  // text on the panel's cream
constexpr float kPanelTop = 250, kPanelWidth = 440, kPanelHeight = 460;
constexpr float kRowHeight = 44, kFirstRowTop = 120, kRowStep = 100;
constexpr float kCaptionLeft = 30, kCaptionWidth = 90;
constexpr float kSliderLeft = 120, kSliderWidth = 210, kSliderHeight = 36;
constexpr float kValueLeft = 340, kValueWidth = 80;
constexpr float kTextSize = 30;
constexpr float kButtonTop = 340, kButtonWidth = 180, kButtonHeight = 80, kButtonShift = 100;
constexpr int kSpeedMin = 1, kSpeedMax = 5;
constexpr float kVolumeFull = 100;
constexpr float kAskTop = 330, kAskWidth = 440, kAskHeight = 300;
constexpr float kAskTextTop = 30, kAskTextSize = 26, kAskButtonTop = 196;

// The game speed is a player setting: a run starts at the speed the slider was last set to, in
// this run or an earlier one, before the menu is ever opened.
class KeptSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::UiSlider> slider;

    void start() override {
        const int32_t kept =
            std::clamp(world().store().getInt(leaf::prefkey::game_speed), kSpeedMin, kSpeedMax);
        if (engine::UiSlider* s = slider.get()) s->value = static_cast<float>(kept);
        if (leaf::RunRecord* run = run_.shown()) leaf::setRunSpeed(*run, world(), kept);
    }

private:
    engine::SceneLink<leaf::RunRecord> run_{*this, leaf::scenepath::kRunControl};
};

// What the end button asks: the leaves the run would settle for now.
std::string endQuestion(engine::World& world, int32_t LvNumber) {
    const int32_t leaves = leaf::settlementLeaves(world, LvNumber);
    std::string text = "确定结束本次冒险吗？\n现在结算可得金叶子X" + std::to_string(leaves);
    // The first paying level as the top bar names it.
    if (const int32_t from = leaf::firstPayingLevel(world); LvNumber < from)
        text += "\n（第" + std::to_string(from - 1) + "关起结算才有金叶子）";
    return text;
}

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
    if (auto* run = world.findComponent<leaf::gamecontrol>(leaf::scenepath::kRunControl))
        (run->*operation)();
}

// The question the end button asks before the run is settled, over the menu.
engine::GameObject& buildEndQuestion(engine::World& world, engine::GameObject& menu) {
    engine::GameObject& cover = uiPage(world, menu, "endconfirm");
    engine::GameObject& panel =
        uiObject(world, cover, "panel", {0, kAskTop, kAskWidth, kAskHeight});
    auto& frame = panel.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    auto& text =
        addText(uiObject(world, panel, "text", {0, kAskTextTop, kAskWidth - 40, kAskTextSize * 5}),
                "", kAskTextSize);
    text.color = kInk;
    // Ending the run settles it and leaves the world paused behind the settlement page, so
    // nothing fights on under it; only the menu itself goes.
    engine::addShortcuts(
        textButton(world, panel, "yes", {-kButtonShift, kAskButtonTop, kButtonWidth, kButtonHeight},
                   "button_green", "确定结束",
                   [&world, page = menu.handle()] {
                       onRunControl(world, &leaf::gamecontrol::Allend);
                       if (engine::GameObject* shown = page.get()) shown->setActive(false);
                   }),
        {engine::Shortcut::Main});
    engine::addShortcuts(
        textButton(world, panel, "no", {kButtonShift, kAskButtonTop, kButtonWidth, kButtonHeight},
                   "button", "取消",
                   [self = cover.handle()] {
                       if (engine::GameObject* c = self.get()) c->setActive(false);
                   }),
        {engine::Shortcut::Back});
    return cover;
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
    speed.slider.get<engine::UiSlider>()->onValueChanged.push_back(
        [&world](float v) { world.store().setInt(leaf::prefkey::game_speed, engine::toInt(v)); });
    // The menu starts hidden, so its own behaviours wait; the menu's parent runs this one.
    auto& kept = menu.parent()->add<KeptSpeed>();
    kept.slider = speed.slider.ref<engine::UiSlider>();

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
    // Ending the run asks first, naming what it would pay.
    engine::GameObject& question = buildEndQuestion(world, menu);
    textButton(world, panel, "endrun", {kButtonShift, kButtonTop, kButtonWidth, kButtonHeight},
               "button", "结束冒险", [&world, ask = question.handle()] {
                   engine::GameObject* shown = ask.get();
                   auto* run = world.findComponent<leaf::gamecontrol>(leaf::scenepath::kRunControl);
                   if (!shown || !run) return;
                   if (engine::GameObject* t = shown->findChild("panel/text"))
                       if (auto* text = t->get<engine::UiText>())
                           text->text = endQuestion(world, run->LvNumber);
                   shown->setActive(true);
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
