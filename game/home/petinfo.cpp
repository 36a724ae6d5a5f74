// The catalogue preview: bounds, grade text and every skill icon of a pet.
#include "game/home/petinfo.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/combat/stat_format.h"
#include "game/data/pref_keys.h"

namespace leaf {

namespace {

// An unset label is skipped, so the remaining texts are still filled.
void setText(const engine::Ref<engine::UiText>& label, std::string text) {
    if (engine::UiText* t = label.get()) t->text = std::move(text);
}

std::string bounds(const char* head, float low, float high) {
    return head + panelNumberText(low) + "%-" + panelNumberText(high) + "%";
}

}  // namespace

// Pet numbers start at 1 and the table at 0, so pet 12 reads index 11. The table's actual size
// bounds `n` as well, so a missing or shorter table gives nullptr.
const CpetInfo* petinfo::record(int32_t n) const {
    if (!pets || n < 1 || n > static_cast<int32_t>(pets->pets.size())) return nullptr;
    return &pets->pets[static_cast<size_t>(n - 1)];
}

void petinfo::ShowPetsInfo(int32_t number) {
    // `number` is a catalogue index, one below the pet number: index 0 shows pet 1.
    const CpetInfo* c = record(number + 1);
    if (!c) return;
    if (engine::UiImage* image = icon.get()) image->sprite = c->icon;
    setText(attackPush, bounds("攻击增幅：", c->attackPushL, c->attackPushH));
    setText(defPush, bounds("防御增幅：", c->defPushL, c->defPushH));
    setText(bloodPush, bounds("血量增幅：", c->bloodPushL, c->bloodPushH));
    setText(attackspeedPush, bounds("攻速增幅：", c->attackspeedPushL, c->attackspeedPushH));
    setText(pingfen, "评分:" + c->pingfen);
    // The predicate accepts every skill, because the preview shows what the record offers rather
    // than what a roll granted.
    fillSkillIcons(
        *c, [](int) { return true; }, skill);
}

// An unresolved handle and an object without the behaviour both give nullptr, so callers test the
// result first.
const petinfo* petinfoOf(engine::ObjectHandle holder) {
    engine::GameObject* o = holder.get();
    return o ? o->get<petinfo>() : nullptr;
}

}  // namespace leaf
