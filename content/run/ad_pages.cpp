// The offers' windows and buttons, and the configuration they set the bridge up with.
#include "content/run/ad_pages.h"

#include "content/run/settlement_page.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/combat/playerFSM.h"
#include "game/services/adsWindows.h"
#include "game/services/deadads.h"
#include "game/services/platform_config.h"
#include "game/services/playad.h"
#include "game/services/saveads.h"
#include "game/skills/skillManager.h"

namespace content {

namespace {

constexpr engine::Color kWindowDim{0, 0, 0, 0.55f};
constexpr float kPanelTop = 340, kPanelWidth = 440, kPanelHeight = 300;
// Two buttons side by side on a window's panel.
constexpr float kPairOffset = 105, kPairWidth = 190, kPairHeight = 64;
constexpr float kDeathButtonWidth = 340;

// The offers bind their buttons themselves once the bridge is set up; until then a press does
// nothing.
engine::GameObject& idleButton(engine::World& world, engine::GameObject& parent, const char* name,
                               const Place& place, const char* sprite, const char* label) {
    return textButton(world, parent, name, place, sprite, label, [] {});
}

// Fills the offer's three handles while it builds, then returns the window so that the caller can
// hand it to the hero. The object names "adv", "panel", "initbtn" and "noAds" spell the kContinue
// paths in ad_pages.h, so a rename here must be made there too.
engine::GameObject& buildContinueWindow(engine::World& world, engine::GameObject& canvas,
                                        leaf::saveads& offer) {
    engine::GameObject& window =
        uiObject(world, canvas, "adv", {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    // The window spans the whole canvas, so a press beside the panel stops here and does not reach
    // the page beneath.
    window.get<engine::UiRect>()->blocksPointer = true;
    window.add<engine::UiImage>().color = kWindowDim;
    engine::GameObject& panel =
        uiObject(world, window, "panel", {0, kPanelTop, kPanelWidth, kPanelHeight});
    auto& frame = panel.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    auto& title = addText(uiObject(world, panel, "title", {0, 30, 400, 52}), "继续冒险", 40);
    title.bold = true;
    title.color = kFrameHeading;
    addText(uiObject(world, panel, "text", {0, 96, 400, 70}),
            "观看广告即可打开商店，\n并获得金币奖励", 24)
        .color = kFrameText;
    // The pair sits at equal offsets from the panel's middle: centres 210 apart and buttons 190
    // wide leave a gap of 20, and the outer edges at 105 + 95 = 200 stay 20 inside the panel's
    // half width of 220.
    offer.initbtn =
        idleButton(world, panel, "initbtn", {-kPairOffset, 200, kPairWidth, kPairHeight},
                   "button_green", "观看广告")
            .handle();
    engine::addShortcuts(*offer.initbtn.get(), {engine::Shortcut::Main});
    offer.noAds = idleButton(world, panel, "noAds", {kPairOffset, 200, kPairWidth, kPairHeight},
                             "button", "放弃")
                      .handle();
    engine::addShortcuts(*offer.noAds.get(), {engine::Shortcut::Back});
    offer.AdsWindows = window.handle();
    window.setActive(false);
    return window;
}

// The shop's window already has its close button; the watch button goes beside it.
void addCoinsWatch(engine::World& world, const RunUi& ui, leaf::adsWindows& offer) {
    // The window is reached through the shop controller's own `adsWindows` handle. Each link may
    // be empty, and then the offer stays without window and buttons.
    engine::GameObject* shop = ui.shoppage.get();
    auto* goods = shop ? shop->get<leaf::skillManager>() : nullptr;
    engine::GameObject* window = goods ? goods->adsWindows.get() : nullptr;
    engine::GameObject* panel = window ? window->findChild("panel") : nullptr;
    if (!panel) return;
    offer.AdsWindows = window->handle();
    // The existing close button moves to the right half to make room for the watch button on the
    // left. Only its x and width change; its height, vertical place and click handlers stay as the
    // shop made them.
    if (engine::GameObject* close = panel->findChild("noAds")) {
        auto* rect = close->get<engine::UiRect>();
        rect->x = kPairOffset;
        rect->width = kPairWidth;
        offer.noAds = close->handle();
    }
    offer.initbtn =
        idleButton(world, *panel, "initbtn", {-kPairOffset, 120, kPairWidth, kPairHeight},
                   "button_green", "看广告得金币")
            .handle();
}

}  // namespace

// Call it after the pages of `ui` and the canvas are built: a page, window or button not found is
// skipped without an error, and its offer is left without that button.
void buildAdPages(engine::World& world, const RunUi& ui) {
    // Read before anything is created, so a configuration that cannot be read throws while the
    // world is still unchanged.
    const leaf::AdConfig config = leaf::loadPlatformConfig().ads;
    engine::GameObject& ads = world.create(leaf::kRunAdsObject);
    // The reward listener first: the offers find it by the object's name.
    auto& reward = ads.add<leaf::playad>();
    auto& shortOfCoins = ads.add<leaf::adsWindows>();
    auto& continueOffer = ads.add<leaf::saveads>();
    auto& death = ads.add<leaf::deadads>();
    // The casts give the list one element type; four different pointer types would not deduce.
    // Each offer gets the same configuration.
    for (leaf::RunAdOffer* offer :
         {static_cast<leaf::RunAdOffer*>(&reward), static_cast<leaf::RunAdOffer*>(&shortOfCoins),
          static_cast<leaf::RunAdOffer*>(&continueOffer), static_cast<leaf::RunAdOffer*>(&death)})
        offer->config = config;

    // The talent draw gets no new button: the redraw button already on its page becomes the watch
    // button.
    reward.tianfu = ui.tianfu;
    if (engine::GameObject* page = ui.tianfu.get())
        if (engine::GameObject* redraw = page->findChild("Talentbox/UpdateButton"))
            reward.initbtn = redraw->handle();

    addCoinsWatch(world, ui, shortOfCoins);

    // Without a hero the window is still built and known to its offer, but no `adv` points at it.
    engine::GameObject* canvas = world.find("Canvas");
    if (canvas) {
        engine::GameObject& window = buildContinueWindow(world, *canvas, continueOffer);
        if (auto* hero = world.findComponent<leaf::playerFSM>("3/UnitRoot"))
            hero->adv = window.handle();
    }
    // The button goes inside the settlement window, in the strip whose top and height come from
    // settlement_page.h, so a change of that layout moves it along.
    engine::GameObject* page = ui.deadpage.get();
    if (engine::GameObject* window = page ? page->findChild("window") : nullptr)
        death.initbtn =
            idleButton(world, *window, "initbtn",
                       {0, kSettlementOfferTop, kDeathButtonWidth, kSettlementOfferHeight},
                       "button_green", "看广告 领取更多金叶子")
                .handle();
}

}  // namespace content
