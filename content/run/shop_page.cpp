// The shop page's layout and its leave button.
#include "content/run/shop_page.h"

#include <string>

#include "content/run/shop_goods.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/run/shopcontrol.h"
#include "game/skills/skillManager.h"

namespace content {

namespace {

// Where the chest buttons stand, from the canvas's middle.
constexpr float kChestX = 170;

// The shop standing on the road: its stall and its keeper both carry the shop's behaviour, and
// leaving through either ends the stop.
leaf::shopcontrol* shopOnRoad(engine::World& world) {
    leaf::shopcontrol* found = nullptr;
    world.forEachObject([&](engine::GameObject& o) {
        if (!found && o.activeInHierarchy()) found = o.get<leaf::shopcontrol>();
    });
    return found;
}

engine::ObjectHandle chestButton(engine::World& world, engine::GameObject& holder, std::string name,
                                 float x) {
    engine::GameObject& obj = uiObject(world, holder, std::move(name), {x, 0, 120, 120});
    obj.add<engine::UiImage>().sprite = "chest_wood";
    obj.add<engine::UiButton>();
    obj.setActive(false);
    return obj.handle();
}

}  // namespace

ShopPage buildShopPage(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& page = uiPage(world, canvas, "shoppage");
    // Below the chosen talent's corner, which stays on screen.
    auto& title = addText(uiObject(world, page, "title", {0, 250, 400, 72}), "商店", 56);
    title.bold = true;
    title.color = kGold;
    engine::ObjectHandle pageHandle = page.handle();
    engine::GameObject& leave = textButton(world, page, "leave", {0, 828, 300, 84}, "button",
                                           "离开商店", [&world, pageHandle] {
                                               // The stall on the road leaves by its own rule; with
                                               // none there (it walked off), the page's own leave
                                               // still saves and resumes the run instead of leaving
                                               // it paused.
                                               if (leaf::shopcontrol* shop = shopOnRoad(world))
                                                   shop->ShopBuyEnd();
                                               else if (engine::GameObject* p = pageHandle.get()) {
                                                   if (auto* manager = p->get<leaf::skillManager>())
                                                       manager->gonext();
                                                   else
                                                       p->setActive(false);
                                               }
                                           });
    engine::addShortcuts(leave, {engine::Shortcut::Main});

    // The chest stands on the free road right of the stall and its keeper.
    engine::GameObject& holder = uiObject(world, page, "boxbuttons", {kChestX, 630, 200, 120});
    holder.setActive(false);
    buildShopGoods(world, page);
    ShopPage out;
    out.page = page.handle();
    out.openboxButton = chestButton(world, holder, "openboxButton", -80);
    out.openboxcloseButton = chestButton(world, holder, "openboxcloseButton", 80);
    return out;
}

}  // namespace content
