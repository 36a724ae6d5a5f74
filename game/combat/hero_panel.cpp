// Writing the hero's stat panel, chest counter, level tag and tool slots from its stats.
#include "game/combat/hero_panel.h"

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/scene_link.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/assign_changed.h"
#include "engine/util/bit_cast.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_format.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {

void setText(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (engine::UiText* t = label.get()) engine::assignChanged(t->text, text);
}

std::string percent(int64_t v) {
    return std::to_string(v) + "%";
}

}  // namespace

// Looked up on demand and kept, because writeChestCounter and showTools can be called from outside
// before the first tick. Callers must handle null.
playerFSM* HeroPanel::hero() {
    if (!hero_) hero_ = gameObject().ref<playerFSM>();
    return hero_.get();
}

void HeroPanel::update() {
    playerFSM* h = hero();
    if (!h) return;
    writeChestCounter();
    writeLevel(*h);
    writeStats(*h);
    showTools();
}

// The label's text is made from the value only when the value, or the label, differs from what
// was last written there.
template <class Value, class Format>
void HeroPanel::show(const engine::Ref<engine::UiText>& label, PanelLabel place, Value value,
                     Format format) {
    // A missing label returns before anything is recorded, so one that is wired later still gets
    // its text.
    engine::UiText* t = label.get();
    if (!t) return;
    int64_t key;
    // Converting a float to an integer would give 0.25 and 0.75 the same key, 0, and hide the
    // change; their bits differ.
    if constexpr (std::is_same_v<Value, float>)
        key = engine::bit_cast<uint32_t>(value);
    else
        key = value;
    if (changed(shown_[place], label.owner(), key)) t->text = format();
}

// The new value is recorded before the caller has written anything, so a caller that gets true
// must write the text or the label stays stale. Comparing the handle as well forces a rewrite when
// another label takes the place, even if the number is the same.
bool HeroPanel::changed(ShownValue& shown, engine::ObjectHandle label, int64_t value) {
    if (shown.label == label && shown.value == value) return false;
    shown = {label, value};
    return true;
}

void HeroPanel::writeChestCounter() {
    const playerFSM* h = hero();
    if (!h) return;
    const int32_t chests = h->parameter.boxnumber;
    show(h->boxnumber, kChestLabel, chests, [&] { return "拥有:" + std::to_string(chests); });
}

void HeroPanel::writeLevel(const playerFSM& h) {
    const int64_t level = h.parameter.lv;
    const auto lvText = [&] { return std::to_string(level); };
    if (engine::GameObject* tag = h.Lvshow.get())
        if (auto* text = tag->get<engine::WorldText>()) {
            // The tag carries a WorldText, which show() does not accept, so the check is made
            // directly. It needs an entry separate from kLevelLabel: with a shared one the two
            // handles would replace each other and both texts would be rebuilt every tick.
            if (changed(shown_[kLevelTag], h.Lvshow, level)) text->text = "LV" + lvText();
        }
    show(h.lv, kLevelLabel, level, [&] { return "等级：" + lvText(); });
}

void HeroPanel::writeStats(const playerFSM& h) {
    const playerParameter& p = h.parameter;
    show(h.attack, kAttackLabel, p.attack, [&] { return "攻击：" + largeNumberText(p.attack); });
    show(h.miss, kDodgeLabel, p.miss, [&] { return "躲避：" + percent(p.miss); });
    show(h.vampire, kLifeStealLabel, p.vampire, [&] { return "吸血：" + percent(p.vampire); });
    show(h.Defensive, kDefenceLabel, p.Defensive,
         [&] { return "防御：" + largeNumberText(p.Defensive); });
    show(h.attackspeed, kAttackSpeedLabel, p.attackspeed,
         [&] { return "攻速：" + std::to_string(p.attackspeed); });
    show(h.mokang, kMagicDefenceLabel, p.mokang,
         [&] { return "魔抗：" + panelNumberText(p.mokang); });
    show(h.blood_text, kHealthLabel, p.maxhealth,
         [&] { return "血量：" + largeNumberText(p.maxhealth); });
    // The stored chance is a fraction, so 0.25 is passed on as 25; the change check uses the
    // unscaled value.
    show(h.Critical_strike, kCriticalLabel, p.bowattack,
         [&] { return "暴击：" + panelNumberText(p.bowattack * 100.0f) + "%"; });
    show(h.damage, kDamageLabel, p.damage, [&] { return "伤害:" + damageText(p.damage); });
    show(h.recovery, kRecoveryLabel, p.reply,
         [&] { return "生命回复:" + std::to_string(p.reply) + "/s"; });
    show(h.F_behurt, kReflectLabel, p.behurt, [&] { return "反伤:" + percent(p.behurt); });
    show(h.damageFree, kReductionLabel, p.damageFree,
         [&] { return "伤害减免:" + panelNumberText(p.damageFree * 100.0f) + "%"; });
    show(h.execution, kExecutionLabel, p.execution,
         [&] { return "处决：" + percent(p.execution); });
}

// Makes one entry for each handle in playtools, even one that no longer resolves, so that index j
// means the same slot in both lists. Fresh entries have a null shows, which makes showTools fill
// them again.
void HeroPanel::findToolSlots(const playerFSM& h) {
    toolSlots_.clear();
    for (engine::ObjectHandle handle : h.playtools) {
        ToolSlot slot{handle, {}, {}, {}, {}, {}};
        if (engine::GameObject* o = handle.get()) {
            slot.icon = engine::linkChild<engine::UiImage>(*this, o, scenepath::kCardImage);
            slot.image = slot.icon.owner();
            // The card's picture, name and text are searched for beneath the card, so without a
            // card those three references stay empty and showTools passes over them.
            if (engine::GameObject* card =
                    engine::linkChild(*this, o, scenepath::kToolCard).get()) {
                slot.cardIcon =
                    engine::linkChild<engine::UiImage>(*this, card, scenepath::kCardImage);
                slot.cardName =
                    engine::linkChild<engine::UiText>(*this, card, scenepath::kToolCardName);
                slot.cardInfo =
                    engine::linkChild<engine::UiText>(*this, card, scenepath::kToolCardInfo);
            }
        }
        toolSlots_.push_back(slot);
    }
}

// Owned skills fill the slots in list order; unowned ones take none.
void HeroPanel::showTools() {
    const playerFSM* h = hero();
    if (!h) return;
    // The search through the children is repeated only when the number of slots differs from what
    // was found before, as on the first call with a wired hero.
    if (toolSlots_.size() != h->playtools.size()) findToolSlots(*h);
    size_t j = 0;
    for (const SkillItem& skill : h->skills) {
        // With levels 1, 0 and 3 the first skill takes slot 0 and the third takes slot 1.
        if (skill.skillLV == 0) continue;
        if (j >= kToolSlotCount) break;
        // Slots and counters are separate lists that may differ in length, so each has its own
        // bounds check and a skill beyond one can still appear in the other.
        if (j < toolSlots_.size()) {
            ToolSlot& slot = toolSlots_[j];
            if (engine::GameObject* o = slot.slot.get()) o->setActive(true);
            if (engine::GameObject* o = slot.image.get()) o->setActive(true);
            // The address alone is not enough, since a different skill may come to occupy the same
            // place in the list; the id catches that. The stored pointer is only compared, never
            // followed, so it may outlive the skill it pointed to.
            if (slot.shows != &skill || slot.showsId != skill.itemId) {
                slot.shows = &skill;
                slot.showsId = skill.itemId;
                if (engine::UiImage* i = slot.icon.get())
                    engine::assignChanged(i->sprite, skill.itempicture);
                if (engine::UiImage* i = slot.cardIcon.get())
                    engine::assignChanged(i->sprite, skill.itempicture);
                setText(slot.cardName, skill.itemName);
                setText(slot.cardInfo, skill.iteminfo);
            }
        }
        if (j < h->toolnumber.size()) {
            const engine::Ref<engine::UiText>& counter = h->toolnumber[j];
            // A single level shows no counter; it appears from level 2 on, as "X2".
            if (engine::GameObject* o = counter.owner().get()) o->setActive(skill.skillLV >= 2);
            // Grown before the entry is used below; resizing keeps what the earlier slots have
            // recorded.
            if (shownCounts_.size() <= j) shownCounts_.resize(j + 1);
            // The level is tested first, so a hidden counter records nothing and its text is left
            // alone.
            if (skill.skillLV >= 2 && changed(shownCounts_[j], counter.owner(), skill.skillLV))
                setText(counter, "X" + std::to_string(skill.skillLV));
        }
        // Advances for each owned skill, even when no slot or counter exists at j, so later skills
        // keep their positions.
        ++j;
    }
}

}  // namespace leaf
