// The hero's per-frame upkeep: pet bonuses that follow their base stats, the melee window,
// stat bounds and the conversions of overflow, the stat panel and tool slots, kill-counting
// tools, stat conversions, regeneration, the temporary attack, and the weapon in hand.
#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/assign_changed.h"
#include "engine/util/bit_cast.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_format.h"
#include "game/combat/stat_math.h"
#include "game/data/save.h"

namespace leaf {

namespace {

using P = playerParameter;

// Attack speed from everything but the pet stops here; each point beyond becomes 10 attack.
constexpr int32_t kAttackSpeedCap = 300;
constexpr int32_t kAttackPerSpeedPoint = 10;
constexpr float kDamageFreeCap = 0.8f;

void setText(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (engine::UiText* t = label.get()) engine::assignChanged(t->text, text);
}

std::string percent(int64_t v) {
    return std::to_string(v) + "%";
}

// Takes out what the pet added last frame and adds its share of the base as it is now, so that
// every other change to the base is scaled too. A bonus of 0 leaves the stat alone.
template <class Stat>
bool followBase(float bonus, Stat& stat, int32_t& added) {
    if (bonus == 0) return false;
    takeFrom(stat, added);
    added = engine::toInt(bonus * static_cast<float>(stat) / 100.0f);
    addTo(stat, added);
    return true;
}

struct KillTool {
    int32_t P::*count;
    std::vector<int32_t> P::*counters;
    int32_t kills;
    void (*grant)(P&);
};

constexpr KillTool kKillTools[] = {
    {&P::killtoolsNumber, &P::killNumber, 100, [](P& p) { addTo(p.attackspeed, 1); }},
    {&P::killAddbooldToolsNumber, &P::killAddbooldNumber, 20,
     [](P& p) { addTo(p.maxhealth, 100); }},
    {&P::killAdddamageToolsNumber, &P::killAdddamageNumber, 50, [](P& p) { p.damage += 0.01f; }},
    {&P::killAddDefToolsNumber, &P::killAddDefNumber, 10, [](P& p) { addTo(p.Defensive, 2); }},
};

// One stat paid into another per stack. The target changes only when the stack count does, and
// then by the per-stack amount of this frame for the old and the new stacks alike.
template <class Last, class Target>
void convert(int32_t stacks, int64_t source, int64_t perPoint, int64_t cap, int64_t& amount,
             Last& applied, Target& target) {
    if (stacks == 0) return;
    amount = std::min(source / perPoint, cap);
    if (stacks == applied) return;
    takeFrom(target, satMul(amount, applied));
    addTo(target, satMul(amount, stacks));
    applied = stacks;
}

}  // namespace

void playerFSM::followPetBonuses() {
    if (followBase(attackPushI, parameter.attack, lastattack)) {
        engine::Log& log = world().log();
        log.line("parameter.attack:" + std::to_string(parameter.attack));
        log.line("lastattack:" + std::to_string(lastattack));
        log.line("attackPushI:" + floatText(attackPushI));
    }
    followBase(defPushI, parameter.Defensive, lastdef);
    followBase(bloodPushI, parameter.maxhealth, lastblood);
    followBase(attackspeedPushI, parameter.attackspeed, lastattackspeed);
}

// The window stays open through the tick that uses up its time and closes on the next one,
// even when the animation never closes it.
void playerFSM::tickMeleeWindow() {
    if (jinzhanAttack != 1) return;
    if (jinzhantime > 0) {
        jinzhantime -= world().time().deltaTime;
        return;
    }
    jinzhantime = 0.01f;
    world().log().line("jinzhan attack end");
    jinzhanAttack = 0;
}

// The label's text is made from the value only when the value, or the label, differs from what
// was last written there.
template <class Value, class Format>
void playerFSM::show(const engine::Ref<engine::UiText>& label, PanelLabel place, Value value,
                     Format format) {
    engine::UiText* t = label.get();
    if (!t) return;
    int64_t key;
    if constexpr (std::is_same_v<Value, float>)
        key = engine::bit_cast<uint32_t>(value);
    else
        key = value;
    ShownValue& shown = shown_[place];
    if (shown.label == label.owner() && shown.value == key) return;
    shown = {label.owner(), key};
    t->text = format();
}

void playerFSM::writeChestCounter() {
    show(boxnumber, kChestLabel, parameter.boxnumber,
         [&] { return "拥有:" + std::to_string(parameter.boxnumber); });
}

void playerFSM::capAttackSpeed() {
    int64_t own = int64_t{parameter.attackspeed} - lastattackspeed;
    if (own <= kAttackSpeedCap) return;
    world().log().line("attack++speed");
    addTo(parameter.attack, own * kAttackPerSpeedPoint - kAttackSpeedCap * kAttackPerSpeedPoint);
    parameter.attackspeed = engine::clamp32(int64_t{lastattackspeed} + kAttackSpeedCap);
}

void playerFSM::writeLevel() {
    const int64_t level = parameter.lv;
    const auto lvText = [&] { return std::to_string(parameter.lv); };
    if (engine::GameObject* tag = Lvshow.get())
        if (auto* text = tag->get<engine::WorldText>()) {
            ShownValue& shown = shown_[kLevelTag];
            if (shown.label != Lvshow || shown.value != level) {
                shown = {Lvshow, level};
                text->text = "LV" + lvText();
            }
        }
    show(lv, kLevelLabel, level, [&] { return "等级：" + lvText(); });
}

void playerFSM::writePanel() {
    const P& p = parameter;
    show(attack, kAttackLabel, p.attack, [&] { return "攻击：" + largeNumberText(p.attack); });
    show(miss, kDodgeLabel, p.miss, [&] { return "躲避：" + percent(p.miss); });
    show(vampire, kLifeStealLabel, p.vampire, [&] { return "吸血：" + percent(p.vampire); });
    show(Defensive, kDefenceLabel, p.Defensive,
         [&] { return "防御：" + largeNumberText(p.Defensive); });
    show(attackspeed, kAttackSpeedLabel, p.attackspeed,
         [&] { return "攻速：" + std::to_string(p.attackspeed); });
    show(mokang, kMagicDefenceLabel, p.mokang,
         [&] { return "魔抗：" + panelNumberText(p.mokang); });
    show(blood_text, kHealthLabel, p.maxhealth,
         [&] { return "血量：" + largeNumberText(p.maxhealth); });
    show(Critical_strike, kCriticalLabel, p.bowattack,
         [&] { return "暴击：" + panelNumberText(p.bowattack * 100.0f) + "%"; });
    show(damage, kDamageLabel, p.damage, [&] { return "伤害:" + damageText(p.damage); });
    show(recovery, kRecoveryLabel, p.reply,
         [&] { return "生命回复:" + std::to_string(p.reply) + "/s"; });
    show(F_behurt, kReflectLabel, p.behurt, [&] { return "反伤:" + percent(p.behurt); });
}

// Reduction beyond the cap turns into defence, one point per whole tenth; less is lost.
void playerFSM::capDamageFree() {
    if (parameter.damageFree <= kDamageFreeCap) return;
    addTo(parameter.Defensive,
          engine::toInt64((static_cast<double>(parameter.damageFree) - 0.8) * 10.0));
    parameter.damageFree = kDamageFreeCap;
}

void playerFSM::writeReductionAndExecution() {
    show(damageFree, kReductionLabel, parameter.damageFree,
         [&] { return "伤害减免:" + panelNumberText(parameter.damageFree * 100.0f) + "%"; });
    show(execution, kExecutionLabel, parameter.execution,
         [&] { return "处决：" + percent(parameter.execution); });
}

void playerFSM::findToolSlots() {
    toolSlots_.clear();
    for (engine::ObjectHandle h : playtools) {
        ToolSlot slot{h, {}, {}, {}, {}, {}};
        if (engine::GameObject* o = h.get()) {
            if (engine::GameObject* image = o->findChild("Image")) {
                slot.image = image->handle();
                slot.icon = image->ref<engine::UiImage>();
            }
            if (engine::GameObject* card = o->findChild("1")) {
                if (engine::GameObject* i = card->findChild("Image"))
                    slot.cardIcon = i->ref<engine::UiImage>();
                if (engine::GameObject* t = card->findChild("Text (Legacy)"))
                    slot.cardName = t->ref<engine::UiText>();
                if (engine::GameObject* t = card->findChild("Text (Legacy) (1)"))
                    slot.cardInfo = t->ref<engine::UiText>();
            }
        }
        toolSlots_.push_back(slot);
    }
}

// Owned skills fill the slots in list order; unowned ones take none.
void playerFSM::showTools() {
    if (toolSlots_.size() != playtools.size()) findToolSlots();
    size_t j = 0;
    for (const SkillItem& skill : skills) {
        if (skill.skillLV == 0) continue;
        if (j >= kToolSlotCount) break;
        if (j < toolSlots_.size()) {
            ToolSlot& slot = toolSlots_[j];
            if (engine::GameObject* o = slot.slot.get()) o->setActive(true);
            if (engine::GameObject* o = slot.image.get()) o->setActive(true);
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
        if (j < toolnumber.size()) {
            const engine::Ref<engine::UiText>& counter = toolnumber[j];
            if (engine::GameObject* o = counter.owner().get()) o->setActive(skill.skillLV >= 2);
            if (skill.skillLV >= 2) setText(counter, "X" + std::to_string(skill.skillLV));
        }
        ++j;
    }
}

void playerFSM::payKillTools() {
    for (const KillTool& tool : kKillTools) {
        std::vector<int32_t>& counters = parameter.*tool.counters;
        size_t owned = static_cast<size_t>(std::max(parameter.*tool.count, 0));
        owned = std::min(owned, counters.size());
        for (size_t i = 0; i < owned; ++i) {
            if (counters[i] < tool.kills) continue;
            tool.grant(parameter);
            counters[i] = 0;
        }
    }
}

void playerFSM::convertStats() {
    P& p = parameter;
    convert(p.dog, p.maxhealth, 1000, 100, p.dogaddnumber, p.dogaddnumberpre, p.attack);
    convert(p.hema, p.attack, 500, 50, p.hemaaddnumber, p.hemaaddnumberpre, p.Defensive);
    convert(p.panda, p.Defensive, 400, 10, p.pandaaddnumber, p.pandaaddnumberpre, p.attackspeed);
}

// The interval shrinks with the speed factor, so a faster game also heals faster.
void playerFSM::regenerate() {
    if (parameter.reply <= 0) return;
    const float m = multiplier();
    float interval = m > 0 ? 1.0f / m : std::numeric_limits<float>::infinity();
    if (replytime < interval) return;
    addblood(parameter.reply);
    replytime = 0;
}

void playerFSM::tickTemporaryAttack() {
    if (parameter.attacktemp == 0) return;
    if (parameter.attacktemptime <= 0)
        parameter.attacktemp = 0;
    else
        parameter.attacktemptime -= world().time().deltaTime;
}

// The equipped weapon decides the reach: bows and staves shoot from afar, the rest strike close.
// Without one the skin's weapon decides it, and with neither the reach stays as it is.
void playerFSM::holdWeapon() {
    auto hold = [&](const std::string& sprite) {
        if (engine::GameObject* hand = weapons.get())
            if (auto* r = hand->get<engine::SpriteRenderer>()) r->sprite = sprite;
    };
    if (const Weaponsinfo* w = equippedWeapon()) {
        hold(w->icon);
        parameter.attackArea = w->Wtype == Wtype::Staff || w->Wtype == Wtype::Bow ? 3.0f : 0.3f;
        return;
    }
    const save* c = carried_.get();
    if (!c || c->player_itemList11.empty()) return;
    hold(c->player_itemList11);
    parameter.attackArea = c->player_itemList11 == "Sword_2" ? 0.3f : 3.0f;
}

}  // namespace leaf
