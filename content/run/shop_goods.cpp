// The shop goods' layout, the skill manager's designer values and the coins line.
#include "content/run/shop_goods.h"

#include <string>

#include "content/run/active_skills.h"
#include "content/run/combat_kit.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/combat/hit_targets.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"
#include "game/skills/skillManager.h"

namespace content {

namespace {

// The coins and the redraw button flank the page's title (y 250 to 322); the cards fill the
// space down to the chest button (from y 620).
constexpr float kCoinsTop = 264, kCoinsHeight = 44;
constexpr float kCardTop = 336, kCardWidth = 168, kCardHeight = 266, kCardStep = 176;
constexpr float kIconSize = 76;
constexpr engine::Color kWindowDim{0, 0, 0, 0.55f};

// Shows the run's coins while the page is open; the run controller keeps only the battle
// screen's label up to date.
class ShopCoins : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> label;

    void update() override {
        if (engine::UiText* t = label.get(); t && run_.get())
            t->text = "金币：" + std::to_string(run_.get()->coins);
    }

private:
    leaf::RunRecordRef run_{*this};
};

void buildCoins(engine::World& world, engine::GameObject& goods,
                engine::Ref<leaf::skillManager> shop) {
    uiObject(world, goods, "coinicon", fromTopLeft(14, kCoinsTop + 4, 36, 36))
        .add<engine::UiImage>()
        .sprite = "icon_coin";
    engine::GameObject& coins =
        uiObject(world, goods, "coins", fromTopLeft(54, kCoinsTop, 150, kCoinsHeight));
    auto& text = addText(coins, "", 24, engine::UiText::Align::Left);
    text.bold = true;
    text.color = kGold;
    coins.add<ShopCoins>().label = coins.ref<engine::UiText>();

    textButton(
        world, goods, "redraw", fromTopLeft(350, kCoinsTop, 178, kCoinsHeight), "button_green",
        "刷新 " + std::to_string(leaf::balanceOf(world).skills.redrawPrice) + "金币", [shop] {
            if (leaf::skillManager* s = shop.get()) s->usemoney_UpdateTianFu();
        });
}

// A card: the icon on top, the name and the description below it, then the price and the buy
// button. The children the skill manager fills keep the names it looks for.
engine::GameObject& buildCard(engine::World& world, engine::GameObject& goods, int k,
                              engine::Ref<leaf::skillManager> shop, leaf::skillManager& manager) {
    const float x = static_cast<float>(k - 2) * kCardStep;
    engine::GameObject& card = uiObject(world, goods, "skillbox" + std::to_string(k),
                                        {x, kCardTop, kCardWidth, kCardHeight});
    auto& frame = card.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;

    uiObject(world, card, std::string(leaf::scenepath::kCardImage), {0, 10, kIconSize, kIconSize})
        .add<engine::UiImage>();
    auto& name = addText(uiObject(world, card, std::string(leaf::scenepath::kToolCardName),
                                  {0, 92, kCardWidth - 12, 28}),
                         "", 22);
    name.bold = true;
    name.color = kFrameHeading;
    addText(uiObject(world, card, std::string(leaf::scenepath::kToolCardInfo),
                     {0, 124, kCardWidth - 20, 66}),
            "", 16)
        .color = kFrameText;

    engine::GameObject& price = uiObject(world, card, "price", {0, 192, kCardWidth - 12, 24});
    auto& priceText = addText(price, "", 20);
    priceText.bold = true;
    priceText.color = kFrameHeading;
    manager.price[static_cast<size_t>(k - 1)] = price.ref<engine::UiText>();

    textButton(world, card, "buy", {0, 220, 128, 36}, "button", "购买", [shop, k] {
        if (leaf::skillManager* s = shop.get()) s->ChooseSkill(k);
    });
    return card;
}

// Opened by the skill manager when the coins do not reach a price; it covers the page until it
// is closed.
engine::GameObject& buildShortOfCoins(engine::World& world, engine::GameObject& page) {
    engine::GameObject& window = uiObject(world, page, "adsWindows",
                                          {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    window.get<engine::UiRect>()->blocksPointer = true;
    window.add<engine::UiImage>().color = kWindowDim;
    engine::GameObject& panel = uiObject(world, window, "panel", {0, 360, 440, 220});
    auto& frame = panel.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    auto& title = addText(uiObject(world, panel, "title", {0, 30, 360, 48}), "金币不足", 38);
    title.bold = true;
    title.color = kFrameHeading;
    engine::ObjectHandle handle = window.handle();
    engine::addShortcuts(textButton(world, panel, "noAds", {0, 120, 200, 64}, "button", "关闭",
                                    [handle] {
                                        if (engine::GameObject* w = handle.get())
                                            w->setActive(false);
                                    }),
                         {engine::Shortcut::Back});
    window.setActive(false);
    return window;
}

}  // namespace

void buildShopGoods(engine::World& world, engine::GameObject& page) {
    const CombatKit& kit = combatKit(world);
    auto& manager = page.add<leaf::skillManager>();
    engine::Ref<leaf::skillManager> shop = page.ref<leaf::skillManager>();
    manager.birde_red = kit.redBird;
    manager.birde_blue = kit.blueBird;
    const ActiveSkillLooks looks = activeSkillLooks(kit.tuning->hero.targetLayer);
    manager.skill1 = looks.skill1;
    manager.skill2 = looks.skill2;
    manager.skill4 = looks.skill4;
    manager.skill5 = looks.skill5;
    manager.playerskills = {1, 2, 3, 4, 5};

    engine::GameObject& goods =
        uiObject(world, page, "goods", {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    buildCoins(world, goods, shop);
    for (int k = 1; k <= 3; ++k)
        manager.skillbox[static_cast<size_t>(k - 1)] =
            buildCard(world, goods, k, shop, manager).handle();
    manager.adsWindows = buildShortOfCoins(world, page).handle();
}

}  // namespace content
