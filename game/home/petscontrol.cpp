// The pet grid: locks, groups, the grant with its rolls, and the preview.
#include "game/home/petscontrol.h"

#include "engine/core/game_object.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/elements.h"
#include "game/data/balance.h"
#include "game/home/CpetInfo.h"
#include "game/home/pet_state.h"
#include "game/home/petinfo.h"
#include "game/home/store_flush.h"

namespace leaf {

namespace {

void hide(engine::ObjectHandle h) {
    if (engine::GameObject* o = h.get()) o->setActive(false);
}

}  // namespace

std::string pictureOf(const engine::GameObject* obj) {
    if (!obj) return {};
    if (auto* image = obj->get<engine::UiImage>()) return image->sprite;
    if (auto* sprite = obj->get<engine::SpriteRenderer>()) return sprite->sprite;
    return {};
}

// Writes to both components when an object has both, while pictureOf reads the UI image first.
void showPicture(engine::GameObject* obj, const std::string& sprite) {
    if (!obj) return;
    if (auto* image = obj->get<engine::UiImage>()) image->sprite = sprite;
    if (auto* renderer = obj->get<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void petscontrol::start() {
    const engine::PreferenceStore& store = world().store();
    // Only a stored value of exactly 1 lifts a lock. Locks are never switched on here, so unowned
    // pets keep whatever state the scene gave them.
    for (int n = 1; n <= prefkey::kPetCount; ++n)
        if (store.getInt(prefkey::petOwned(n)) == 1) hide(PetLock[static_cast<size_t>(n - 1)]);
}

bool petscontrol::canGrant(int32_t number) const {
    const petinfo* catalogue = petinfoOf(petsinfo);
    return catalogue && catalogue->record(number);
}

// The canGrant check comes before the first write, and it is also what allows the catalogue and
// its record to be dereferenced below without another test.
void petscontrol::unlockpets(int32_t number) {
    if (!canGrant(number)) return;
    engine::PreferenceStore& store = world().store();
    // Opened ahead of the writes so that ownership, bonuses, grade 1 and skills belong to one
    // store action.
    engine::StoreAction action(world());
    store.setInt(prefkey::petOwned(number), 1);
    rollPetBonuses(store, world().random(), *petinfoOf(petsinfo)->record(number), number);
    store.setInt(prefkey::petLV(number), 1);
    petsskillchoose("pet" + std::to_string(number), petOffer(number).slots);
    hide(PetLock[static_cast<size_t>(number - 1)]);
}

// Keys are built from the prefix: for "pet3", slot 0 is stored under "pet3skill0" and the total
// under "pet3skillnumber".
int32_t petscontrol::petsskillchoose(const std::string& name, int32_t skillnumber) {
    engine::PreferenceStore& store = world().store();
    engine::StoreAction action(world());
    // Each slot is granted with one chance in skillOneIn.
    const int32_t oneIn = balanceOf(world()).pets.skillOneIn;
    int32_t count = 0;
    // The icon count caps the slots, so a larger `skillnumber` rolls no skill that a page could
    // not show; zero or less rolls none.
    for (int32_t k = 0; k < skillnumber && k < kPetSkillIcons; ++k) {
        // The upper bound is exclusive: with skillOneIn at 3 the draw is 1, 2 or 3, and only 1
        // grants the slot.
        if (world().random().range(1, oneIn + 1) != 1) continue;
        ++count;
        store.setInt(name + "skill" + std::to_string(k), 1);
    }
    // Written even when no slot hit, so the stored count matches this roll.
    store.setInt(name + "skillnumber", count);
    world().log().line("skillnumber:" + std::to_string(count));
    return count;
}

void petscontrol::usepet(int32_t number) {
    if (number < 1 || number > prefkey::kPetCount) return;
    engine::PreferenceStore& store = world().store();
    if (store.getInt(prefkey::petOwned(number)) != 1) return;
    if (number <= 2) world().log().line("usepet" + std::to_string(number));
    // The preview object is optional; without it the choice below is still recorded.
    if (engine::GameObject* preview = player.get()) {
        preview->setActive(true);
        showPicture(preview, pictureOf(petObjs[static_cast<size_t>(number - 1)].get()));
    }
    previewed = number;
    store.setInt(prefkey::pet, number);
    flushStore(world(), "pets");
}

void petscontrol::choosepetpage(int32_t number) {
    // `page` is a public field, so a value outside the groups is reset before the modulo steps
    // rely on it.
    if (page < 0 || page >= kPetGroups) page = 0;
    // Adding kPetGroups before subtracting keeps the left side from going negative: from page 0,
    // (0 + 3 - 1) % 3 gives 2, the last group.
    if (number == 1) page = (page + kPetGroups - 1) % kPetGroups;
    if (number == 2) page = (page + 1) % kPetGroups;
    // Integer division maps a card to its group: cards 4 to 7 give 1, so they show only on page 1.
    for (int i = 0; i < prefkey::kPetCount; ++i)
        if (engine::GameObject* card = allpets[static_cast<size_t>(i)].get())
            card->setActive(i / kPetsPerGroup == page);
}

}  // namespace leaf
