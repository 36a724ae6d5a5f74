// The hub: the balance, the continue test and starting new and continued runs.
#include "game/home/FirstPageControl.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/save.h"
#include "game/data/wallet.h"
#include "game/home/outfit_copy.h"
#include "game/home/petscontrol.h"
#include "game/home/skins.h"
#include "game/home/store_flush.h"
#include "game/run/PlayerSave.h"

namespace leaf {

namespace {

constexpr const char* kRunScene = "playscence";
constexpr const char* kTitleScene = "homepage";

// The picture of pet `number` as the pets page holds it; empty when the hub has no pets page.
std::string petPicture(engine::GameObject* page, int32_t number) {
    const petscontrol* pets = page ? page->get<petscontrol>() : nullptr;
    if (!pets) return {};
    return pictureOf(pets->petObjs[static_cast<size_t>(number - 1)].get());
}

}  // namespace

void FirstPageControl::start() {
    judgenextgame();
    engine::PreferenceStore& store = world().store();
    world().log().line("gold_leafNumber:" + std::to_string(balance(store, Currency::GoldLeaves)));
    // The skin in use lives in the store, its outfit and bonuses only while the game runs: the
    // hub puts them back on, after a restart and after the title cleared the bonuses.
    const int32_t s = store.getInt(prefkey::skin);
    if (s >= 1 && s <= prefkey::kSkinCount && store.getInt(prefkey::skinUnlocked(s)) == 1)
        wearSkin(world(), s, POBJ.get(), skins[static_cast<size_t>(s - 1)].get());
}

void FirstPageControl::update() {
    if (engine::UiText* label = gold_leaf.get())
        label->text = std::to_string(balance(world().store(), Currency::GoldLeaves));
}

void FirstPageControl::judgenextgame() {
    engine::GameObject* button = nextgamebutton.get();
    if (!button) return;
    // A save that cannot be read is set aside by the test, so it is never offered.
    button->setActive(PlayerSave::continuable(world().store(), world().log()));
}

void FirstPageControl::choosepets(int32_t number) {
    if (number < 1 || number > prefkey::kPetCount) return;
    if (save* carried = save::GameManagerInstance(world())) {
        carried->petsnumber = number;
        carried->petsSprite = petPicture(petscontrol.get(), number);
    }
    world().store().setInt(prefkey::savepetsnumber, number);
    flushStore(world(), "hub");
}

void FirstPageControl::startnewgame() {
    engine::PreferenceStore& store = world().store();
    if (save* carried = save::GameManagerInstance(world())) {
        // The carry-over starts a new run dressed as the hub's preview.
        carried->number = save::kNewRun;
        carried->startgame = 1;
        if (const engine::CharacterUnit* shown = outfitOf(POBJ.get()))
            copyOutfit(*shown, *carried, {kWholeOutfit, 0});
    }
    // A negative skin reads as none.
    if (store.getInt(prefkey::skin) <= 0) store.setInt(prefkey::skin, 0);
    store.setInt(prefkey::trouble, trobule);
    flushStore(world(), "hub");
    world().loadScene(kRunScene);
}

void FirstPageControl::nextgame() {
    engine::PreferenceStore& store = world().store();
    const int32_t s = store.getInt(prefkey::skin);
    world().log().line("SKINS:" + std::to_string(s));
    // The carry-over continues the stored run with its pet and skin.
    if (save* carried = save::GameManagerInstance(world())) {
        carried->number = save::kContinuesStoredRun;
        carried->startgame = 1;
        // A stored number that names no pet would hand the run a pet of no keys, whose missing
        // grade takes a point off every bonus.
        const int32_t pet = store.getInt(prefkey::savepetsnumber);
        carried->petsnumber = pet >= 1 && pet <= prefkey::kPetCount ? pet : 0;
        // The picture comes from the pet records, as for a new run: after a restart nothing else
        // has set it.
        carried->petsSprite =
            carried->petsnumber != 0 ? petPicture(petscontrol.get(), pet) : std::string();
        // The difficulty stays as stored when the run was started.
        const OutfitCopy how = skinOutfitCopy(s);
        if (how.copied != 0) {
            const engine::GameObject* model = skins[static_cast<size_t>(s - 1)].get();
            if (const engine::CharacterUnit* shown = outfitOf(model))
                copyOutfit(*shown, *carried, how);
        }
    }
    world().loadScene(kRunScene);
}

void FirstPageControl::returnhomepage() {
    world().loadScene(kTitleScene);
}

}  // namespace leaf
