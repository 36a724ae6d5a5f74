// The hub: the balance, the continue test and starting new and continued runs.
#include "game/home/FirstPageControl.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/PlayerSave.h"
#include "game/data/save.h"
#include "game/home/outfit_copy.h"

namespace leaf {

namespace {

constexpr const char* kRunScene = "playscence";
constexpr const char* kTitleScene = "homepage";

// The pets page shows each pet under its catalogue name.
std::string petPicture(int32_t number) {
    if (number < 1 || number > prefkey::kPetCount) return {};
    return "pet_" + std::to_string(number);
}

}  // namespace

void FirstPageControl::start() {
    // 1.
    judgenextgame();
    // 2.
    gold_leafNumber = world().store().getInt(prefkey::gold_leaf);
    world().log().line("gold_leafNumber:" + std::to_string(gold_leafNumber));
}

void FirstPageControl::update() {
    if (engine::UiText* label = gold_leaf.get()) label->text = std::to_string(gold_leafNumber);
}

void FirstPageControl::judgenextgame() {
    engine::GameObject* button = nextgamebutton.get();
    if (!button) return;
    // A save that cannot be read is set aside by the test, so it is never offered.
    button->setActive(PlayerSave::continuable(world().store(), world().log()));
}

void FirstPageControl::choosepets(int32_t number) {
    if (save* carried = save::GameManagerInstance(world())) {
        carried->petsnumber = number;
        carried->petsSprite = petPicture(number);
    }
    world().store().setInt(prefkey::savepetsnumber, number);
    world().flushStore();
}

void FirstPageControl::startnewgame() {
    engine::PreferenceStore& store = world().store();
    if (save* carried = save::GameManagerInstance(world())) {
        // 1.
        carried->number = 0;
        carried->startgame = 1;
        // 2.
        if (const engine::CharacterUnit* shown = outfitOf(POBJ.get()))
            copyOutfit(*shown, *carried, {kWholeOutfit, 0});
    }
    // 3.
    if (store.getInt(prefkey::skin) <= 0) store.setInt(prefkey::skin, 0);
    // 4.
    store.setInt(prefkey::trouble, trobule);
    world().flushStore();
    // 5.
    world().loadScene(kRunScene);
}

void FirstPageControl::nextgame() {
    engine::PreferenceStore& store = world().store();
    // 1.
    const int32_t s = store.getInt(prefkey::skin);
    world().log().line("SKINS:" + std::to_string(s));
    // 2.
    if (save* carried = save::GameManagerInstance(world())) {
        carried->number = 1;
        carried->startgame = 1;
        carried->petsnumber = store.getInt(prefkey::savepetsnumber);
        // 3. The difficulty stays as stored when the run was started.
        const OutfitCopy how = skinOutfitCopy(s);
        if (how.copied != 0) {
            const engine::GameObject* model = skins[static_cast<size_t>(s - 1)].get();
            if (const engine::CharacterUnit* shown = outfitOf(model))
                copyOutfit(*shown, *carried, how);
        }
    }
    // 4.
    world().loadScene(kRunScene);
}

void FirstPageControl::returnhomepage() {
    world().loadScene(kTitleScene);
}

}  // namespace leaf
