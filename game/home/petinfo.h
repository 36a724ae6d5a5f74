// The pet catalogue on the pets page (petinfo): the twelve records and the preview of one pet's
// bounds, grade text and skill icons, owned or not.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/home/CpetInfo.h"

namespace leaf {

class petinfo : public engine::Behaviour {
public:
    std::shared_ptr<const petinfoTable> pets;  // index n - 1 for pet n
    engine::Ref<engine::UiText> pingfen, attackPush, defPush, bloodPush, attackspeedPush;
    engine::Ref<engine::UiImage> icon;
    std::array<engine::Ref<engine::UiImage>, kPetSkillIcons> skill;

    // Shows the record at catalogue index 0 to 11; other indexes do nothing.
    void ShowPetsInfo(int32_t number);

    // The record of pet n (1 to 12), or nullptr.
    const CpetInfo* record(int32_t n) const;
};

// The catalogue behaviour on `holder`, or nullptr.
const petinfo* petinfoOf(engine::ObjectHandle holder);

// Puts the record's icons for the granted skills into `images` in order and empties the rest;
// `granted(k)` says whether skill k is granted.
template <class Granted>
void fillSkillIcons(const CpetInfo& record, Granted granted,
                    const std::array<engine::Ref<engine::UiImage>, kPetSkillIcons>& images) {
    size_t next = 0;
    for (size_t k = 0; k < record.skills.size() && k < images.size(); ++k)
        if (granted(static_cast<int>(k)))
            if (engine::UiImage* image = images[next++].get()) image->sprite = record.skills[k];
    for (; next < images.size(); ++next)
        if (engine::UiImage* image = images[next].get()) image->sprite.clear();
}

}  // namespace leaf
