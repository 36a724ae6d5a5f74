// Buying pets with pet stones.
#include "game/home/petDHcontrol.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/wallet.h"
#include "game/home/CpetInfo.h"
#include "game/home/petscontrol.h"

namespace leaf {

namespace {

constexpr const char* kOwned = "已拥有";

}  // namespace

// Labels are written once here; a later purchase rewrites its own in unlockpets. Only a stored
// value of exactly 1 counts as owned.
void petDHcontrol::start() {
    const engine::PreferenceStore& store = world().store();
    for (int n = 1; n <= prefkey::kPetCount; ++n)
        if (engine::UiText* label = buttonshow[static_cast<size_t>(n - 1)].get())
            label->text = store.getInt(prefkey::petOwned(n)) == 1 ? kOwned : petPriceLabel(n);
}

void petDHcontrol::update() {
    // Read from the store on every frame, so a purchase shows without the page being told.
    if (engine::UiText* label = petstrone.get())
        label->text = std::to_string(balance(world().store(), Currency::PetStones));
}

// Answers from the store and the pets page without writing anything. Its tests shadow those of
// unlockpets, so a new condition for buying belongs in both.
bool petDHcontrol::canUnlock(int32_t number) const {
    const engine::PreferenceStore& store = world().store();
    const int32_t stones = balance(store, Currency::PetStones);
    if (stones <= 0 || number < 1 || number > prefkey::kPetCount) return false;
    if (store.getInt(prefkey::petOwned(number)) == 1) return false;
    if (stones < petOffer(number).stones) return false;
    const engine::GameObject* grid = petcontrol.get();
    const auto* pets = grid ? grid->get<petscontrol>() : nullptr;
    return pets && pets->canGrant(number);
}

void petDHcontrol::unlockpets(int32_t number) {
    engine::PreferenceStore& store = world().store();
    if (number < 1 || number > prefkey::kPetCount) return;
    // Without this test a second press would charge again for a pet already owned.
    if (store.getInt(prefkey::petOwned(number)) == 1) return;
    engine::GameObject* grid = petcontrol.get();
    auto* pets = grid ? grid->get<petscontrol>() : nullptr;
    // Must come before the payment: the stones are taken first, so a page that cannot grant the
    // pet has to be found out while nothing has been spent.
    if (!pets || !pets->canGrant(number)) return;
    // The stones, the pet and its rolls land in one commit: never stones paid for no pet, nor
    // a pet without its skills.
    engine::StoreAction action(world());
    // With 3 stones against a price of 5 spend refuses and writes nothing, so the pet is not
    // granted and the label keeps its price.
    if (!spend(store, Currency::PetStones, petOffer(number).stones)) return;
    // This is the method of petscontrol, which hands over the pet, not a call back into this one.
    pets->unlockpets(number);
    if (engine::UiText* label = buttonshow[static_cast<size_t>(number - 1)].get())
        label->text = kOwned;
}

}  // namespace leaf
