// Building the hub: its controller on "Canvas (1)", the balance, the preview hero and the run
// buttons.
#include "content/home/hub_scene.h"

#include <array>
#include <string>

#include "content/home/carry_overs.h"
#include "content/home/character_page.h"
#include "content/home/history_page.h"
#include "content/home/home_backdrop.h"
#include "content/home/home_ui.h"
#include "content/home/hub_advert.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/pet_pages.h"
#include "content/home/skin_page.h"
#include "content/home/talent_upgrade_page.h"
#include "content/widgets/result_widgets.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/shortcut.h"
#include "game/data/pref_keys.h"
#include "game/home/FirstPageControl.h"

namespace content {

namespace {

using Align = engine::UiText::Align;

constexpr float kCameraY = -1.9f;  // leaves the lower third of the canvas to the panel
constexpr float kHeroScale = 1.7f;

constexpr float kBarMargin = 16;
constexpr float kBalanceWidth = 230, kBalanceHeight = 64, kLeafSize = 44;
constexpr float kHomeWidth = 120, kHomeHeight = 60;
constexpr float kHeadingTop = 112, kHeadingSize = 52;

// Tops below are measured from the panel's top and have to be moved together: the difficulty
// buttons end at 134, the note runs from 146 to about 177, the new run button from 196 to 286, and
// the continue button from 302 to 392 of the panel's 420.
constexpr float kPanelTop = 520, kPanelWidth = 500, kPanelHeight = 420;
constexpr float kChooseTop = 20, kChooseSize = 30;
constexpr float kDifficultyTop = 70, kDifficultyWidth = 140, kDifficultyHeight = 64;
constexpr float kDifficultyGap = 16;
constexpr float kNoteTop = 146, kNoteSize = 22;
constexpr float kRunButtonWidth = 400, kRunButtonHeight = 90;
constexpr float kNewRunTop = 196, kContinueTop = 302;

// Levels run from 1 to this count, while the arrays of names, notes and buttons are indexed from
// 0, so level 3 uses entry 2.
constexpr int kDifficulties = 3;
constexpr std::array<const char*, kDifficulties> kDifficultyNames = {"简单", "普通", "困难"};
constexpr const char* kChosenSprite = "button";
constexpr const char* kOtherSprite = "button_grey";
constexpr engine::Color kChosenLabel{1, 1, 1, 1};
constexpr engine::Color kOtherLabel{0.85f, 0.85f, 0.85f, 1};
// What each difficulty changes, from the rules of the run: enemies take less of each hit, and the
// settlement's gold leaves are multiplied.
constexpr std::array<const char*, kDifficulties> kDifficultyNotes = {
    "敌人不减伤，结算金叶子 ×1", "敌人更耐打，结算金叶子 ×2", "敌人极耐打，结算金叶子 ×4"};

// Lights the button of the difficulty the controller holds, whoever set it. The hub opens on the
// difficulty the last run was started at, which the store keeps for continuing that run.
class DifficultyMarks : public engine::Behaviour {
public:
    // Set by the builder, like the two members below, and looked up again at each use, so a
    // controller, button or note that has gone is skipped.
    engine::Ref<leaf::FirstPageControl> hub;
    std::array<engine::ObjectHandle, kDifficulties> buttons;
    engine::Ref<engine::UiText> note;

    // Only a stored level from 1 to 3 is passed on; with 0 or 4 the controller keeps the
    // difficulty it already has.
    void start() override {
        const int32_t last = world().store().getInt(leaf::prefkey::trouble);
        if (leaf::FirstPageControl* control = hub.get();
            control && last >= 1 && last <= kDifficulties)
            control->setTrobule(last);
    }

    // Reads the controller on each update instead of reacting to presses, so a level restored in
    // start() or set by other code lights the right button too. The builder therefore needs no
    // initial marking.
    void update() override {
        const leaf::FirstPageControl* control = hub.get();
        if (!control) return;
        for (int i = 0; i < kDifficulties; ++i) {
            engine::GameObject* b = buttons[static_cast<size_t>(i)].get();
            if (!b) continue;
            // Button 0 stands for level 1. A level outside 1 to 3 lights no button.
            const bool chosen = control->trobule == i + 1;
            if (auto* image = b->get<engine::UiImage>())
                image->sprite = chosen ? kChosenSprite : kOtherSprite;
            if (auto* label = b->get<engine::UiText>())
                label->color = chosen ? kChosenLabel : kOtherLabel;
        }
        if (engine::UiText* text = note.get()) {
            // Any level other than 2 or 3 shows the note of level 1, which keeps the index below
            // within 0 to 2 whatever the controller holds.
            const int32_t shown =
                control->trobule == 2 || control->trobule == 3 ? control->trobule : 1;
            text->text = kDifficultyNotes[static_cast<size_t>(shown - 1)];
        }
    }
};

// Returns a reference to the number alone, which the controller receives as its gold_leaf. The "0"
// is a placeholder until something writes to it.
engine::Ref<engine::UiText> buildBalance(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& box =
        framePanel(world, canvas, "balance",
                   fromTopLeft(kBarMargin, kBarMargin, kBalanceWidth, kBalanceHeight));
    // Centres the leaf vertically: (64 - 44) / 2 leaves 10 above and below.
    const float inset = (kBalanceHeight - kLeafSize) / 2;
    uiObject(world, box, "leaf", fromTopLeft(inset + 4, inset, kLeafSize, kLeafSize))
        .add<engine::UiImage>()
        .sprite = "gold_leaf";
    // With an inset of 10 this is 66, and the leaf ends at 58, so 8 stays free between them. The
    // text is then 230 - 66 - 10 = 154 wide.
    const float textLeft = inset + kLeafSize + 12;
    const float textWidth = kBalanceWidth - textLeft - inset;
    inkLabel(world, box, "title", fromTopLeft(textLeft, 8, textWidth, 22), "金叶子", 20,
             Align::Left);
    engine::UiText& number = inkLabel(
        world, box, "gold_leaf", fromTopLeft(textLeft, 30, textWidth, 30), "0", 28, Align::Left);
    number.bold = true;
    number.color = kFrameHeading;
    return number.gameObject().ref<engine::UiText>();
}

// The controller must already exist, as the buttons' callbacks hold a plain reference to it. It
// sits on the canvas above this panel.
void buildDifficulty(engine::World& world, engine::GameObject& panel, leaf::FirstPageControl& hub) {
    inkLabel(world, panel, "choose", {0, kChooseTop, kPanelWidth, kChooseSize * 1.4f}, "选择难度",
             kChooseSize)
        .bold = true;
    auto& marks = panel.add<DifficultyMarks>();
    marks.hub = hub.gameObject().ref<leaf::FirstPageControl>();
    // Width plus gap is 156, so the three buttons are centred at -156, 0 and 156 and take 452 of
    // the panel's 500.
    const float step = kDifficultyWidth + kDifficultyGap;
    for (int i = 0; i < kDifficulties; ++i) {
        // A fresh constant for each button, captured by value, so each press sends its own level.
        const int32_t level = i + 1;
        engine::GameObject& b = textButton(
            world, panel, "trouble" + std::to_string(level),
            {(i - 1) * step, kDifficultyTop, kDifficultyWidth, kDifficultyHeight}, kOtherSprite,
            kDifficultyNames[static_cast<size_t>(i)], [&hub, level] { hub.setTrobule(level); });
        marks.buttons[static_cast<size_t>(i)] = b.handle();
    }
    marks.note =
        inkLabel(world, panel, "note", {0, kNoteTop, kPanelWidth, kNoteSize * 1.4f}, "", kNoteSize)
            .gameObject()
            .ref<engine::UiText>();
}

}  // namespace

// The hero is built first because the controller needs its handle, and the controller comes before
// the buttons and pages that refer to it. Presses go straight to the controller's methods; the
// references stored in it let it reach the hero, the balance, the continue button and the pet
// page.
void buildHubScene(engine::World& world) {
    auto tuning = loadTuning(world.resources());
    buildCarryOvers(world);
    // The view's fields in order: camera height, hero at x 0, hero scale, object name.
    engine::GameObject& preview =
        buildHomeBackdrop(world, *tuning, {kCameraY, 0, kHeroScale, "POBJ"});

    engine::GameObject& canvas = homeCanvas(world, std::string(kHubCanvas));
    auto& hub = canvas.add<leaf::FirstPageControl>();
    hub.POBJ = preview.handle();
    hub.gold_leaf = buildBalance(world, canvas);
    engine::addShortcuts(textButton(world, canvas, "home",
                                    {-kBarMargin, kBarMargin, kHomeWidth, kHomeHeight, 1, 0, 1, 0},
                                    "button", "首页", [&hub] { hub.returnhomepage(); }),
                         {engine::Shortcut::Back});
    shadowedHeading(world, canvas, "heading",
                    {0, kHeadingTop, engine::Canvas::kWidth, kHeadingSize * 1.3f}, "冒险营地",
                    kHeadingSize, kGold);

    engine::GameObject& panel =
        framePanel(world, canvas, "panel", {0, kPanelTop, kPanelWidth, kPanelHeight});
    buildDifficulty(world, panel, hub);
    engine::addShortcuts(
        textButton(world, panel, "startnewgame", {0, kNewRunTop, kRunButtonWidth, kRunButtonHeight},
                   "button_green", "开始冒险", [&hub] { hub.startnewgame(); }),
        {engine::Shortcut::Main});
    engine::GameObject& next = textButton(world, panel, "nextgamebutton",
                                          {0, kContinueTop, kRunButtonWidth, kRunButtonHeight},
                                          "button", "继续冒险", [&hub] { hub.nextgame(); });
    // Hidden from the start; the controller gets the handle, through which the button can be shown
    // when there is a run to continue.
    next.setActive(false);
    hub.nextgamebutton = next.handle();
    // Throws when the platform configuration cannot be read. Nothing here catches that, so the
    // pages below would not be built.
    buildHubAdvert(world, canvas);

    // The pages cover the hub when they are opened.
    buildTalentUpgradePage(world, canvas);
    buildLuckyWheelPage(world, canvas);
    buildCharacterPage(world, canvas);
    buildHistoryPage(world, canvas);
    // The pet page both receives the controller and is stored in it, so it cannot be built before
    // the controller.
    hub.petscontrol = buildPetPages(world, canvas, hub).handle();
    buildSkinPage(world, canvas, hub);
}

}  // namespace content
