// A run world with a chest page for the chest tests: the combat fixture's run controller and
// hero, plus the chest controller with its chest, toggles, controls, the page's ten cards and
// panels, the results window and the tip label, all as bare objects without a layout.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/elements.h"
#include "game/data/WeaponsItem.h"
#include "game/loot/boxcontrol.h"
#include "game/loot/chestcontrol.h"
#include "game/loot/openresult.h"
#include "tests/game/combat_fixture.h"

namespace leafroad_test {

inline constexpr float kOpeningSeconds = 0.5f;

// Ten cards with a frame, a "weapon" picture and an aura, or ten panels with their five fields.
inline std::vector<engine::ObjectHandle> makeCards(engine::World& world, engine::GameObject& parent,
                                                   const std::string& prefix) {
    std::vector<engine::ObjectHandle> out;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& card = world.create(prefix + std::to_string(i), &parent);
        card.add<engine::UiImage>();
        world.create("weapon", &card).add<engine::UiImage>();
        world.create("aura", &card).add<engine::ParticleEffect>();
        card.setActive(false);
        out.push_back(card.handle());
    }
    return out;
}

inline std::vector<engine::ObjectHandle> makePanels(engine::World& world,
                                                    engine::GameObject& parent,
                                                    const std::string& prefix) {
    std::vector<engine::ObjectHandle> out;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& panel = world.create(prefix + std::to_string(i), &parent);
        world.create("icon", &panel).add<engine::UiImage>();
        for (const char* field : {"name(text)", "info", "shuxin", "quality"})
            world.create(field, &panel).add<engine::UiText>();
        panel.setActive(false);
        out.push_back(panel.handle());
    }
    return out;
}

// The chest's clip lives in a base of its own, made before the world and gone after it.
struct ChestClip {
    engine::AnimatorController opening;
};

class ChestWorld : private ChestClip, public CombatWorld {
public:
    ChestWorld() {
        world.setRandom(std::make_unique<engine::Random>(20240601));
        opening.name = "chest";
        opening.defaultState = "idle";
        opening.states["idle"] = {"idle", 1, true, {}, {}};
        opening.states["open"] = {"open", kOpeningSeconds, false, {}, {{1, "showresult"}}};
        opening.transitions.push_back({"*", "open", "open", "", 0, std::nullopt});
        opening.transitions.push_back({"open", "idle", "", "", 0, 1.0f});

        engine::GameObject& page = world.create("boxpage");
        panel = &world.create("chests", &page);
        chests = &panel->add<leaf::boxcontrol>();
        engine::GameObject& chest = world.create("box", panel);
        chestAnimator = &chest.add<engine::Animator>();
        chestAnimator->controller = &opening;
        chest.add<leaf::chestcontrol>().box = panel->handle();
        chests->box = chest.handle();

        engine::Ref<engine::UiToggle>* toggles[] = {&chests->toggle1, &chests->toggle2,
                                                    &chests->toggle3, &chests->toggle4,
                                                    &chests->toggle5};
        for (auto* field : toggles) {
            engine::GameObject& t = world.create("toggle", panel);
            t.add<engine::UiToggle>();
            *field = t.ref<engine::UiToggle>();
        }
        chests->openButton = world.create("openButton", panel).handle();
        chests->openMoreButton = world.create("openMoreButton", panel).handle();
        chests->opencloseButton = world.create("opencloseButton", panel).handle();
        chests->Buttons.push_back(world.create("toggles", panel).handle());

        chests->weapons = makeCards(world, page, "card");
        chests->windsshowinfo = makePanels(world, page, "info");
        engine::GameObject& window = world.create("openresult", &page);
        pages = &window.add<leaf::openresult>();
        pages->windsshowinfo = makeCards(world, window, "card");
        pages->windsinfo = makePanels(world, window, "info");
        engine::GameObject& number = world.create("number", &window);
        number.add<engine::UiText>();
        pages->number = number.ref<engine::UiText>();
        window.setActive(false);
        chests->openresult = window.handle();

        engine::GameObject& tip = world.create("tip", &page);
        tip.add<engine::UiText>();
        tip.setActive(false);
        chests->tip = tip.ref<engine::UiText>();
        begin();
    }

    // The hero holds `n` unopened chests.
    void give(int32_t n) { hero->parameter.boxnumber = n; }
    int32_t held() const { return hero->parameter.boxnumber; }

    // The opening clip runs to its end, which shows the results.
    void playOpening() { tick(static_cast<int>(kOpeningSeconds * 60) + 3); }

    std::vector<leaf::Weaponsinfo> listed() const {
        return {run->windsshowinfos.begin(), run->windsshowinfos.begin() + run->weaponsNumber};
    }

    // Every draw of a chest below 25 gives a piece; these give coins.
    static constexpr int kCoinDraw = 99;

    int shownCards(const std::vector<engine::ObjectHandle>& cards) const {
        int n = 0;
        for (const auto& c : cards) n += c->activeSelf() ? 1 : 0;
        return n;
    }

    bool shown(engine::ObjectHandle h) const { return h->activeSelf(); }

    engine::GameObject* panel = nullptr;
    leaf::boxcontrol* chests = nullptr;
    leaf::openresult* pages = nullptr;
    engine::Animator* chestAnimator = nullptr;
};

}  // namespace leafroad_test
