// Filling the tool slots from the hero's skill list.
#include "game/skills/tool_slots.h"

#include <string>

#include "engine/core/game_object.h"

namespace leaf {

namespace {

// Fills the battle screen's slots in one pass over the skill list. showToolSlots picks the skills
// to show and keeps the slot index, fillSlot writes a slot's picture and card, and showCounter
// writes its level. setSprite and setText accept a null object or one without the component and do
// nothing, so the result of findChild can be passed straight in. Slots and counters past the last
// skill shown are left as they were.
void setSprite(engine::GameObject* obj, const std::string& sprite) {
    if (!obj) return;
    if (auto* image = obj->get<engine::UiImage>()) image->sprite = sprite;
}

void setText(engine::GameObject* obj, const std::string& text) {
    if (!obj) return;
    if (auto* label = obj->get<engine::UiText>()) label->text = text;
}

void fillSlot(engine::GameObject& slot, const SkillItem& skill) {
    slot.setActive(true);
    if (engine::GameObject* image = slot.findChild("Image")) {
        image->setActive(true);
        setSprite(image, skill.itempicture);
    }
    if (engine::GameObject* card = slot.findChild("1")) {
        setSprite(card->findChild("Image"), skill.itempicture);
        setText(card->findChild("Text (Legacy)"), skill.itemName);
        setText(card->findChild("Text (Legacy) (1)"), skill.iteminfo);
    }
}

// At level 1 the counter's object is hidden and its text left alone; at level 3 it is shown with
// "X3".
void showCounter(const engine::Ref<engine::UiText>& counter, int32_t level) {
    if (engine::GameObject* obj = counter.owner().get()) obj->setActive(level >= 2);
    if (engine::UiText* label = counter.get(); label && level >= 2)
        label->text = "X" + std::to_string(level);
}

}  // namespace

void showToolSlots(const std::vector<SkillItem>& skills,
                   const std::vector<engine::ObjectHandle>& playtools,
                   const std::vector<engine::Ref<engine::UiText>>& toolnumber) {
    size_t j = 0;
    for (const SkillItem& skill : skills) {
        // Skipped before j moves, so skills that are not owned leave no gap: levels 0, 2, 0, 1
        // fill slots 0 and 1.
        if (skill.skillLV == 0) continue;
        if (j >= kToolSlotCount) break;
        if (j < playtools.size())
            if (engine::GameObject* slot = playtools[j].get()) fillSlot(*slot, skill);
        if (j < toolnumber.size()) showCounter(toolnumber[j], skill.skillLV);
        // Moves on even when playtools or toolnumber has nothing at j, so a slot and its counter
        // keep the same index.
        ++j;
    }
}

}  // namespace leaf
