// The run scene's canvas, labels and pages.
#include "content/run/run_ui.h"

#include <string>

#include "content/run/boss_reward_page.h"
#include "content/run/settings_panel.h"
#include "content/run/settlement_page.h"
#include "content/run/shop_page.h"
#include "content/run/skill_bar.h"
#include "content/run/talent_page.h"
#include "content/run/warehouse_page.h"
#include "content/widgets/ui_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/loot/destroytext.h"

namespace content {

namespace {

engine::Ref<engine::UiText> label(engine::World& world, engine::GameObject& parent,
                                  std::string name, const LabelTuning& t) {
    engine::GameObject& obj =
        uiObject(world, parent, std::move(name),
                 {t.position.x, t.position.y, engine::Canvas::kWidth, t.size * 1.5f});
    addText(obj, t.text, t.size);
    return obj.ref<engine::UiText>();
}

// The coin count reads from its icon rightwards: the tuned position is the centre of both.
engine::Ref<engine::UiText> coinLabel(engine::World& world, engine::GameObject& canvas,
                                      const LabelTuning& t) {
    constexpr float kIconGap = 6, kNumberWidth = 120;
    const float icon = t.size * 1.3f, height = t.size * 1.5f;
    const float width = icon + kIconGap + kNumberWidth;
    uiObject(world, canvas, "coinicon",
             {t.position.x - (width - icon) / 2, t.position.y + (height - icon) / 2, icon, icon})
        .add<engine::UiImage>()
        .sprite = "coin";
    engine::GameObject& number =
        uiObject(world, canvas, "coinnumber",
                 {t.position.x + (width - kNumberWidth) / 2, t.position.y, kNumberWidth, height});
    auto& text = addText(number, t.text, t.size, engine::UiText::Align::Left);
    text.bold = true;
    text.color = kGold;
    return number.ref<engine::UiText>();
}

constexpr float kBannerSeconds = 2.0f;

// The start banner stands for a moment, then its clip's end hands the place to the level label.
const engine::AnimatorController& bannerClip() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "banner";
        c.defaultState = "show";
        c.states["show"] = {"show", kBannerSeconds, false, {}, {{1, "destroyBegintext"}}};
        return c;
    }();
    return controller;
}

}  // namespace

RunUi buildRunUi(engine::World& world, const RunTuning& tuning, engine::ObjectHandle runControl) {
    engine::GameObject& canvas = world.create("Canvas");
    auto& rect = canvas.add<engine::UiRect>();
    rect.width = engine::Canvas::kWidth;
    rect.height = engine::Canvas::kHeight;

    RunUi ui;
    ui.lv = label(world, canvas, "lv", tuning.levelLabel);
    ui.coinnumber = coinLabel(world, canvas, tuning.coinLabel);
    ui.begingame = label(world, canvas, "begingame", tuning.startBanner);
    engine::GameObject& banner = ui.begingame.get()->gameObject();
    banner.add<engine::Animator>().controller = &bannerClip();
    banner.add<leaf::destroytext>().lv = ui.lv;
    banner.setActive(false);
    // A continued run shows its transit label in the start banner's place, for as long, and
    // then hands over to the level label the same way.
    ui.transitLabel = label(world, canvas, "Lv", tuning.transitLabel).owner();
    ui.transitLabel->add<engine::Animator>().controller = &bannerClip();
    ui.transitLabel->add<leaf::destroytext>().lv = ui.lv;
    ui.transitLabel->setActive(false);
    buildSkillBar(world, canvas);

    ui.tianfu = buildTalentPage(world, canvas, runControl).handle();
    ui.menu = buildSettingsMenu(world, canvas);
    const ShopPage shop = buildShopPage(world, canvas);
    ui.shoppage = shop.page;
    ui.openboxButton = shop.openboxButton;
    ui.openboxcloseButton = shop.openboxcloseButton;
    ui.boxpage = uiPage(world, canvas, "boxpage").handle();
    ui.Bossresult = buildBossRewardPage(world, canvas).handle();
    ui.equipment = buildWarehousePage(world, canvas).handle();
    // Shown in place of the talent draw when a run is continued: a marker that neither dims
    // the road nor takes clicks, since the run goes on at once.
    engine::GameObject& next = uiObject(world, canvas, "next", {0, 0, 0, 0});
    next.setActive(false);
    ui.next = next.handle();

    const SettlementPage dead =
        buildSettlementPage(world, canvas, tuning.settlementText, tuning.settlementNumber);
    ui.deadpage = dead.page;
    ui.deadtext = dead.deadtext;
    ui.deadnumber = dead.deadnumber;
    return ui;
}

}  // namespace content
