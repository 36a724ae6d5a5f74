// Buying pets with pet stones.
#include "game/home/petDHcontrol.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/home/CpetInfo.h"
#include "game/home/petscontrol.h"

namespace leaf {

namespace {

constexpr const char* kOwned = "已拥有";

}  // namespace

void petDHcontrol::start() {
    const engine::PreferenceStore& store = world().store();
    for (int n = 1; n <= prefkey::kPetCount; ++n)
        if (engine::UiText* label = buttonshow[static_cast<size_t>(n - 1)].get())
            label->text = store.getInt(prefkey::petOwned(n)) == 1 ? kOwned : petPriceLabel(n);
    petstronenumber = store.getInt(prefkey::pet_strone);
}

void petDHcontrol::update() {
    petstronenumber = world().store().getInt(prefkey::pet_strone);
    if (engine::UiText* label = petstrone.get()) label->text = std::to_string(petstronenumber);
}

bool petDHcontrol::canUnlock(int32_t number) const {
    const engine::PreferenceStore& store = world().store();
    const int32_t stones = store.getInt(prefkey::pet_strone);
    if (stones <= 0 || number < 1 || number > prefkey::kPetCount) return false;
    if (store.getInt(prefkey::petOwned(number)) == 1) return false;
    if (stones < petOffer(number).stones) return false;
    const engine::GameObject* grid = petcontrol.get();
    const auto* pets = grid ? grid->get<petscontrol>() : nullptr;
    return pets && pets->canGrant(number);
}

void petDHcontrol::unlockpets(int32_t number) {
    engine::PreferenceStore& store = world().store();
    // Another page may have changed the stones earlier in this frame.
    petstronenumber = store.getInt(prefkey::pet_strone);
    if (!canUnlock(number)) return;
    engine::GameObject* grid = petcontrol.get();
    auto* pets = grid ? grid->get<petscontrol>() : nullptr;
    if (!pets) return;
    petstronenumber -= petOffer(number).stones;
    store.setInt(prefkey::pet_strone, petstronenumber);
    // The grant flushes the store, the stones with it.
    pets->unlockpets(number);
    if (engine::UiText* label = buttonshow[static_cast<size_t>(number - 1)].get())
        label->text = kOwned;
}

}  // namespace leaf
