// What the hero's numbers look like on screen: the stat panel, the chest counter, the level tag
// above the hero and the tool slots, each written only when what it shows changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class playerFSM;
struct SkillItem;

// Sits beside the hero's machine on "UnitRoot" and ticks after it, so that a frame shows the
// stats as that frame's rules left them. The labels and slots it writes are the hero's own
// fields (the scene wires them there); this behaviour only reads the hero.
class HeroPanel : public engine::Behaviour {
public:
    void update() override;

    // Rewrites the "拥有:" counter now; the hero calls it whenever its chest count changes.
    void writeChestCounter();
    // Shows the owned skills in the tool slots: each owned skill, in list order, takes the next
    // of at most kToolSlotCount slots. The tick calls it; so does a purchase in the shop.
    void showTools();
    static constexpr size_t kToolSlotCount = 32;

private:
    playerFSM* hero();
    void writeLevel(const playerFSM& h);
    void writeStats(const playerFSM& h);
    void findToolSlots(const playerFSM& h);

    // The parts of one tool slot, found once, and the skill it last showed: a skill's name,
    // text and picture never change, so the slot is written again only for another skill.
    struct ToolSlot {
        engine::ObjectHandle slot, image;
        engine::Ref<engine::UiImage> icon, cardIcon;
        engine::Ref<engine::UiText> cardName, cardInfo;
        const SkillItem* shows = nullptr;
        uint32_t showsId = 0;
    };
    // What each label last showed, by the label's place in the panel, so that a number is
    // formatted only when it changes. A value is kept as its integer, or as a float's bits, so
    // equal means the same text.
    struct ShownValue {
        engine::ObjectHandle label;
        int64_t value = 0;
    };
    enum PanelLabel : size_t {
        kChestLabel,
        kLevelLabel,
        kLevelTag,
        kAttackLabel,
        kDodgeLabel,
        kLifeStealLabel,
        kDefenceLabel,
        kAttackSpeedLabel,
        kMagicDefenceLabel,
        kHealthLabel,
        kCriticalLabel,
        kDamageLabel,
        kRecoveryLabel,
        kReflectLabel,
        kReductionLabel,
        kExecutionLabel,
        kPanelLabels
    };
    template <class Value, class Format>
    void show(const engine::Ref<engine::UiText>& label, PanelLabel place, Value value,
              Format format);
    // Keeps `value` as what `label` shows; false when it already showed it.
    static bool changed(ShownValue& shown, engine::ObjectHandle label, int64_t value);

    engine::Ref<playerFSM> hero_;
    std::vector<ToolSlot> toolSlots_;
    std::array<ShownValue, kPanelLabels> shown_{};
    // What each tool slot's level counter ("X3") last showed, by slot.
    std::vector<ShownValue> shownCounts_;
};

}  // namespace leaf
