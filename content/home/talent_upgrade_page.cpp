// Building the talent page: one row per talent, and the button in the hub that opens it.
#include "content/home/talent_upgrade_page.h"

#include <array>

#include "content/home/hub_menu.h"
#include "content/home/hub_page.h"
#include "content/home/hub_page_parts.h"
#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/home/tianfu.h"
#include "game/ui/action_look.h"

namespace content {

namespace {

using Align = engine::UiText::Align;

// Holds plain pointers, which is fine for the string literals below because they live as long as
// the program.
struct TalentLook {
    const char* name;
    // Display text only: a change to what a level gives has to be repeated here by hand.
    const char* effect;  // what one level gives the hero
    const char* icon;
};

// Talent 9 is a mark of standing: no rule of a run reads it.
constexpr std::array<TalentLook, leaf::kHubTalentCount> kTalents = {{
    {"锋刃", "每级攻击 +100", "ui_attack"},
    {"坚甲", "每级防御 +20", "ui_defense"},
    {"体魄", "每级生命上限 +500", "ui_health"},
    {"复苏", "每级生命回复 +10/秒", "fx_heal"},
    {"嗜血", "每级吸血 +1%", "monster_bat"},
    {"鸟语", "每级飞鸟与法术攻击 +300", "bird_red"},
    {"丰收", "每级结算金叶子 +1", "gold_leaf"},
    {"荆棘", "每级反伤 +1%，每次击杀防御 +0.1", "skill_02"},
    {"名望", "冒险者的荣耀，不影响战斗", "ui_trophy"},
}};

// Rows start at 64 + (n - 1) * 86, so the ninth starts at 752 and ends at 832, with 6 units
// between rows. A tenth row would end at 918.
constexpr float kBalanceTop = 14, kBalanceHeight = 40, kBalanceWidth = 240;
constexpr float kRowsTop = 64, kRowStep = 86, kRowWidth = 500, kRowHeight = 80;
constexpr float kIconSize = 52, kIconLeft = 6;
constexpr float kTextLeft = 66, kNameWidth = 96, kNameSize = 24;
// The effect text runs from 66 + 96 = 162 to 396, which leaves 10 units before the button at 406.
// A wider name column moves the effect text right and needs a smaller kEffectWidth.
constexpr float kEffectLeft = kTextLeft + kNameWidth, kEffectWidth = 234, kEffectSize = 16;
constexpr float kLineTop = 34, kLineWidth = 330, kLineSize = 18;
// The bar ends at 62 + 12 = 74, inside the row's height of 80, and starts below the price line at
// 34.
constexpr float kBarTop = 62, kBarWidth = 320, kBarHeight = 12;
constexpr float kButtonLeft = 406, kButtonTop = 14, kButtonWidth = 88, kButtonHeight = 54;
// Light texts on the dark row.
constexpr engine::Color kEffectInk{0.92f, 0.86f, 0.74f, 1};

// Builds the path from the names that hubPage and buildRow give their objects, so renaming a row
// there breaks the lookup here.
std::string rowPath(int n) {
    return std::string(kTalentPagePath) + "/window/talent" + std::to_string(n);
}

// `n` counts from 1, while kTalents and the page's lists count from 0. The button's callbacks hold
// `page` by reference, so it must live as long as the row.
void buildRow(engine::World& world, engine::GameObject& window, leaf::tianfu& page, int n) {
    // An entry missing from kTalents would still compile, since std::array fills the rest with
    // null pointers, and the row would then be built from null texts.
    const TalentLook& look = kTalents[static_cast<size_t>(n - 1)];
    engine::GameObject& row =
        uiObject(world, window, "talent" + std::to_string(n),
                 {0, kRowsTop + static_cast<float>(n - 1) * kRowStep, kRowWidth, kRowHeight});
    auto& back = row.add<engine::UiImage>();
    back.sprite = "slot";
    back.sliced = true;
    uiObject(world, row, "icon",
             fromTopLeft(kIconLeft, (kRowHeight - kIconSize) / 2, kIconSize, kIconSize))
        .add<engine::UiImage>()
        .sprite = look.icon;
    engine::UiText& name =
        inkLabel(world, row, "name", fromTopLeft(kTextLeft, 4, kNameWidth, kNameSize * 1.25f),
                 look.name, kNameSize, Align::Left);
    name.bold = true;
    name.color = kGold;
    inkLabel(world, row, "effect", fromTopLeft(kEffectLeft, 9, kEffectWidth, kEffectSize * 1.3f),
             look.effect, kEffectSize, Align::Left)
        .color = kEffectInk;
    engine::UiText& line =
        inkLabel(world, row, "line", fromTopLeft(kTextLeft, kLineTop, kLineWidth, kLineSize * 1.3f),
                 "", kLineSize, Align::Left);
    line.color = kPaper;
    // The line is created empty and handed to the page, which finds it at index n - 1.
    page.tips[static_cast<size_t>(n - 1)] = line.gameObject().ref<engine::UiText>();

    page.LVS_list[static_cast<size_t>(n - 1)] =
        fillBar(world, row, "bar", fromTopLeft(kTextLeft, kBarTop, kBarWidth, kBarHeight),
                "bar_yellow")
            .handle();

    // The press and the greying both ask the page about the same `n`, captured by value, so the
    // button's look follows canUp without any call from here.
    leaf::greyUnless(textButton(world, row, "up",
                                fromTopLeft(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight),
                                "button_green", "升级", [&page, n] { page.uptianfu(n); }),
                     [&page, n] { return page.canUp(n); });
}

}  // namespace

// For talent 3 this gives "Canvas (1)/tianfu/window/talent3/up". The number is not checked: one
// outside 1 to 9 gives a path that no row has.
std::string talentButtonPath(int n) {
    return rowPath(n) + "/up";
}
std::string talentLinePath(int n) {
    return rowPath(n) + "/line";
}
// Points at the moving part inside the bar, not at the bar's frame.
std::string talentBarPath(int n) {
    return rowPath(n) + "/bar/fill";
}

void buildTalentUpgradePage(engine::World& world, engine::GameObject& canvas) {
    HubPage parts = hubPage(world, canvas, "tianfu", "天赋");
    auto& page = parts.page->add<leaf::tianfu>();
    // The page keeps a reference to the balance text itself, so the label is made here and its ref
    // passed on before the rows are built.
    page.gold_leaf =
        leafBalance(world, *parts.window, {0, kBalanceTop, kBalanceWidth, kBalanceHeight})
            .gameObject()
            .ref<engine::UiText>();
    // Starts at 1 and includes the last number, to match the numbering buildRow and the path
    // functions expect.
    for (int n = 1; n <= leaf::kHubTalentCount; ++n) buildRow(world, *parts.window, page, n);
    // The entry button keeps this plain pointer, so the page object must not be destroyed while
    // the button can still be pressed.
    engine::GameObject* shown = parts.page;
    hubMenuButton(world, canvas, HubSlot::Talents, "talentsButton", "天赋",
                  [shown] { openHubPage(*shown); });
}

}  // namespace content
