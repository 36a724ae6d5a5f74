// A small run world for the warehouse and the boss reward: the run controller on "Main Camera"
// and the hero on "3"/"UnitRoot", both held still, plus the warehouse page's controller with its
// six slot cards and fifteen grid cards on request; and pieces with names to tell them apart.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/combat/playerFSM.h"
#include "game/data/inventory_add.h"
#include "game/loot/equipmentcontrol.h"
#include "game/loot/warehouse_lists.h"
#include "game/loot/weaponsinfoshow.h"
#include "game/run/gamecontrol.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {

inline constexpr int64_t kWarehouseHeroHealth = 1000;

// A piece of `kind` and `quality` whose name makes it unique.
inline leaf::Weaponsinfo namedPiece(leaf::Weaponstype kind, int32_t quality, std::string name) {
    leaf::Weaponsinfo p;
    p.type = kind;
    p.Quality = quality;
    p.itemName = std::move(name);
    p.icon = "icon_sword_1";
    p.iteminfos = "品质:" + std::to_string(quality);
    return p;
}

// The names of the filled entries of a list, sorted, to compare what two lists hold.
inline std::vector<std::string> stockOf(const leaf::PieceList& list) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < *list.count; ++i)
        names.push_back((*list.entries)[static_cast<size_t>(i)].itemName);
    std::sort(names.begin(), names.end());
    return names;
}

// The names held by the six kind lists together.
inline std::vector<std::string> kindStock(leaf::allequipData& inv) {
    std::vector<std::string> names;
    for (leaf::Weaponstype kind :
         {leaf::Weaponstype::Weapons, leaf::Weaponstype::Shields, leaf::Weaponstype::Helmets,
          leaf::Weaponstype::Shoes, leaf::Weaponstype::Necklaces, leaf::Weaponstype::Cufflinks}) {
        auto own = stockOf(leaf::kindList(inv, kind));
        names.insert(names.end(), own.begin(), own.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The filled entries' names in list order.
inline std::vector<std::string> orderOf(const std::vector<leaf::Weaponsinfo>& list, int32_t count) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) names.push_back(list[static_cast<size_t>(i)].itemName);
    return names;
}

class WarehouseWorld : public SmallWorld {
public:
    WarehouseWorld() {
        // No level starts while a test looks at the inventory, and the hero's upkeep would
        // rewrite the stats under test.
        run = &addRunControl(world, Hold::Still);
        hero = &addHero(world, Hold::Still);
        hero->gameObject().parent()->tag = "player";
        hero->parameter.maxhealth = kWarehouseHeroHealth;
        hero->parameter.health = kWarehouseHeroHealth;
        world.awakePending();
    }

    leaf::allequipData& inventory() { return run->CequipData; }
    leaf::playerParameter& stats() { return hero->parameter; }

    void add(const leaf::Weaponsinfo& piece) {
        ASSERT_EQ(leaf::addPiece(inventory(), piece, run->coins).outcome, leaf::AddOutcome::Stored);
    }

    // The warehouse page: cards with "Image" and "box", info panels with "icon", "name(text)",
    // "info" and "shuxin"; grid card a takes the tooltip of its panel. Shown, started and ticked
    // once, past the first 0.6 seconds so that no first click counts as a second one.
    leaf::equipmentcontrol& buildPage() {
        engine::GameObject& page = world.create("equipment");
        page.add<engine::UiRect>();
        control = &page.add<leaf::equipmentcontrol>();
        engine::GameObject& selector = world.create("listName", &page);
        control->listName = selector.add<engine::UiText>().gameObject().ref<engine::UiText>();
        control->pagenumber = world.create("pagenumber", &page)
                                  .add<engine::UiText>()
                                  .gameObject()
                                  .ref<engine::UiText>();
        for (int s = 0; s < leaf::equipmentcontrol::kSlots; ++s) {
            control->playerequipment[s] = card(page, "slot" + std::to_string(s)).handle();
            control->playerequipmentinfo[s] = panel(page, "slotinfo" + std::to_string(s)).handle();
        }
        for (int a = 0; a < leaf::equipmentcontrol::kPageCards; ++a) {
            engine::GameObject& c = card(page, "card" + std::to_string(a));
            engine::GameObject& p = panel(page, "cardinfo" + std::to_string(a));
            auto& clicks = c.add<leaf::weaponsinfoshow>();
            clicks.index = a;
            clicks.use = true;
            clicks.box = p.ref<engine::UiImage>();
            clicks.textname = p.findChild("name(text)")->ref<engine::UiText>();
            clicks.textinfo = p.findChild("shuxin")->ref<engine::UiText>();
            control->equipment[a] = c.handle();
            control->equipmentinfoshow[a] = p.handle();
            cards.push_back(&clicks);
        }
        world.awakePending();
        tick(60);
        return *control;
    }

    void tick(int frames = 1, float seconds = engine::Time::kFixedStep) {
        for (int i = 0; i < frames; ++i) world.tick(seconds);
    }

    void showList(const std::string& text) {
        control->listName->text = text;
        control->equipment_change();
        tick();
    }

    // Two clicks on grid card `a` within the double-click interval, a second after anything
    // before, so that no earlier click counts.
    void doubleClick(int a) {
        tick(1, 1.0f);
        cards[static_cast<size_t>(a)]->onPointerClick();
        tick(6);
        cards[static_cast<size_t>(a)]->onPointerClick();
        tick();
    }

    std::string cardName(int a) const {
        return control->equipmentinfoshow[a]->findChild("name(text)")->get<engine::UiText>()->text;
    }

    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
    leaf::equipmentcontrol* control = nullptr;
    std::vector<leaf::weaponsinfoshow*> cards;

private:
    engine::GameObject& card(engine::GameObject& page, std::string name) {
        engine::GameObject& c = world.create(std::move(name), &page);
        c.add<engine::UiRect>();
        world.create("Image", &c).add<engine::UiImage>();
        world.create("box", &c).add<engine::UiImage>();
        return c;
    }

    engine::GameObject& panel(engine::GameObject& page, std::string name) {
        engine::GameObject& p = world.create(std::move(name), &page);
        p.add<engine::UiImage>();
        world.create("icon", &p).add<engine::UiImage>();
        for (const char* label : {"name(text)", "info", "shuxin"})
            world.create(label, &p).add<engine::UiText>();
        p.setActive(false);
        return p;
    }
};

}  // namespace leafroad_test
