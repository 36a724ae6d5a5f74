// The run scene's entry step, in the order run_entry.h states.
#include "game/run/run_entry.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/data/ref_as.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/run/PlayerSave.h"
#include "game/run/fresh_run_page.h"
#include "game/run/gamecontrol.h"

namespace leaf {

namespace {

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

// The run scene entered without the hub: a new run on a clean inventory and a clean warehouse.
void enterBare(gamecontrol& run, const PlayerSave& runSave) {
    run.loadEmptyItems();
    run.CequipData.playerWea = playerweapons{};
    run.coins = 0;
    run.nextgame();
    if (engine::GameObject* page = runSave.equipment.get())
        if (FreshRunPage* warehouse = refAs<FreshRunPage>(*page).get())
            warehouse->clearForFreshRun();
    run.allocateInventory();
}

// A continued run has no talent draw: the transit label stands in its place.
void showTransit(const PlayerSave& runSave) {
    setShown(runSave.tianfu, false);
    setShown(runSave.next, true);
    if (engine::GameObject* label = runSave.Lv.get()) {
        if (auto* text = label->get<engine::UiText>()) text->text = "中转关卡";
        label->setActive(true);
    }
}

}  // namespace

void enterRunScene(engine::World& world) {
    world.awakePending();
    PlayerSave* runSave = world.findComponent<PlayerSave>(scenepath::kHeroBody);
    if (!runSave) return;
    gamecontrol* run = world.findComponent<gamecontrol>(scenepath::kRunControl);
    save* carried = save::GameManagerInstance(world);
    if (!carried) {
        if (run) enterBare(*run, *runSave);
        return;
    }
    if (!carried->continuesStoredRun()) return;
    world.log().line("load success");
    if (!runSave->Load()) {
        // Nothing readable to continue: the run starts clean, with the talent draw, and the hero
        // composes its stats as for a new run.
        carried->number = save::kNewRun;
        return;
    }
    run->loadEmptyItems();
    showTransit(*runSave);
}

}  // namespace leaf
