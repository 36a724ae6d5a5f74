// A small world for the shop's skill manager: the run controller on "Main Camera" and the hero on
// "3"/"UnitRoot" (both held still, so only the shop acts), the hero's 32 tool slots, and the
// shop page with its three cards, price labels, ad window and stand-in templates.
#pragma once

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/combat/hero_panel.h"
#include "game/combat/playerFSM.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"
#include "game/run/run_entry.h"
#include "game/skills/skillManager.h"
#include "tests/game/run_world.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {

inline constexpr int32_t kKillCounters = 500;

inline engine::TemplateRef namedTemplate(std::string name) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = std::move(name);
    return tpl;
}

class ShopWorld : public SmallWorld {
public:
    ShopWorld() {
        run = &addRunControl(world, Hold::Still);
        run->pausegame = true;

        hero = &addHero(world, Hold::Still);
        engine::GameObject& unit = hero->gameObject();
        hero->skills = stubSkills();
        leaf::playerParameter& p = hero->parameter;
        for (auto* counters :
             {&p.killNumber, &p.killAddbooldNumber, &p.killAdddamageNumber, &p.killAddDefNumber})
            counters->assign(kKillCounters, 0);
        unit.add<leaf::PlayerSave>();
        for (size_t j = 0; j < leaf::HeroPanel::kToolSlotCount; ++j) addToolSlot(j);

        engine::GameObject& page = world.create("shoppage");
        shop = &page.add<leaf::skillManager>();
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject& card = world.create("skillbox" + std::to_string(k + 1), &page);
            world.create("Image", &card).add<engine::UiImage>();
            world.create("Text (Legacy)", &card).add<engine::UiText>();
            world.create("Text (Legacy) (1)", &card).add<engine::UiText>();
            shop->skillbox[k] = card.handle();
            shop->price[k] = stubLabel(world, "price", &card);
        }
        engine::GameObject& ads = world.create("adsWindows");
        ads.setActive(false);
        shop->adsWindows = ads.handle();
        shop->birde_red = namedTemplate("B1 Red Sheet_0 Variant");
        shop->birde_blue = namedTemplate("Bird 2 Blue_0 Variant");
        shop->skill1 = namedTemplate("skill1");
        shop->skill2 = namedTemplate("skill2");
        shop->skill4 = namedTemplate("skill4");
        shop->skill5 = namedTemplate("skill5");
        shop->playerskills = {1, 2, 3, 4, 5};
        // The scene's entry clears the coins of a scene entered without the hub's carry-over;
        // let it run now, before a test sets them.
        leaf::enterRunScene(world);
    }

    leaf::playerParameter& stats() { return hero->parameter; }
    bool adsShown() const { return shop->adsWindows->activeSelf(); }
    engine::GameObject& card(size_t k) const { return *shop->skillbox[k].get(); }

    // Puts the skill at list position `position` (from 1) on the first card, as a draw would.
    void offerFirst(int32_t position) { shop->arrays = {position, 1, 2}; }

    engine::GameObject& slot(size_t j) const { return *hero->playtools[j].get(); }
    std::string slotIcon(size_t j) const {
        return slot(j).findChild("Image")->get<engine::UiImage>()->sprite;
    }

    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
    leaf::skillManager* shop = nullptr;

private:
    void addToolSlot(size_t j) {
        engine::GameObject& slot = world.create("tool" + std::to_string(j));
        world.create("Image", &slot).add<engine::UiImage>().gameObject().setActive(false);
        engine::GameObject& card = world.create("1", &slot);
        world.create("Image", &card).add<engine::UiImage>();
        world.create("Text (Legacy)", &card).add<engine::UiText>();
        world.create("Text (Legacy) (1)", &card).add<engine::UiText>();
        engine::Ref<engine::UiText> counter = stubLabel(world, "number", &slot);
        counter.owner()->setActive(false);
        slot.setActive(false);
        hero->playtools.push_back(slot.handle());
        hero->toolnumber.push_back(counter);
    }
};

}  // namespace leafroad_test
