// The pet cultivation page (petPY): steps through the owned pets, shows one with its score, bars
// and skills, and refines or advances it with refine stones.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"
#include "game/home/CpetInfo.h"
#include "game/home/pet_state.h"

namespace leaf {

class petPY : public engine::Behaviour {
public:
    engine::ObjectHandle petsinfo;  // the object carrying petinfo
    engine::ObjectHandle petimage;
    engine::Ref<engine::UiText> attackpush, defpush, bloodpush, attackspeedpush;
    engine::Ref<engine::UiText> LV, score, number;
    engine::ObjectHandle xiliang, jinjie;  // the refine and advance buttons
    std::array<engine::Ref<engine::UiImage>, kPetSkillIcons> skill;
    int32_t page = 0;   // position in the owned list
    int32_t Tpage = 0;  // position last shown
    // The owned pets' numbers in the order found, later purchases appended; 0 for empty.
    std::array<int32_t, prefkey::kPetCount> pets{};
    int32_t petsnumber = 0;                                       // how many entries `pets` holds
    std::array<engine::ObjectHandle, kPetBonuses> petSinfo_list;  // attack, defence, health, speed
    engine::ObjectHandle petcontrol;                              // the object carrying petscontrol
    engine::ObjectHandle tipsbox;
    engine::Ref<engine::UiText> tips;
    int32_t nowpet = 0;  // the pet shown, 0 before any
    engine::Ref<engine::UiText> xiliastrone;

    void start() override;
    void update() override;

    // 0 steps back through the owned pets, anything else forward, wrapping.
    void addpage(int32_t number);
    // Shows the owned pet at position `k` of the list.
    void showpets(int32_t k);
    // Refine: one refine stone redraws the shown pet's bonuses and skills.
    void updatapets();
    // Advance: as many refine stones as the grade level, for a chance at the next grade.
    void uppets();
    // Whether the refine and the advance buttons would spend stones on the shown pet now.
    bool canRefine() const;
    bool canAdvance() const;

private:
    void listNewPets();
    void tell(const char* text);
};

}  // namespace leaf
