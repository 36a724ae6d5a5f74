// The stat transfer of wearing and replacing pieces, and equipping from the warehouse's lists.
#include "game/loot/equipping.h"

#include <algorithm>

#include "engine/util/math.h"
#include "game/data/run_record.h"
#include "game/loot/warehouse_lists.h"

namespace leaf {

namespace {

// Moves a piece's stats and talent bonuses onto or off the hero, and equips an entry of a
// warehouse list. equipShown is the full path: it checks the entry, finds the slot for its kind,
// calls putOn for an empty slot or swapOn for a filled one, and then updates both lists, the slot
// and the inventory's count. putOn and swapOn share moveStats and moveTalentBonuses, where a sign
// of +1 adds and -1 takes back, so both directions go through the same fields.
constexpr int64_t kRobustHealth = 500;
constexpr int64_t kThornsReflection = 10;
constexpr int64_t kInvisibleDodge = 3;
constexpr int64_t kCoolExecution = 1;
constexpr int64_t kBatsLifeSteal = 3;

// A piece's value is widened with its sign before it moves a stat, and the stat saturates
// instead of wrapping.
void shift(int64_t& stat, int64_t value, int sign) {
    stat = engine::satAdd(stat, sign * value);
}

void shift(int32_t& stat, int64_t value, int sign) {
    // The stat's own type picks the overload. Here the sum is made in 64 bits and then clamped, so
    // 2147483600 + 100 becomes 2147483647.
    stat = engine::clamp32(int64_t{stat} + sign * value);
}

void shift(float& stat, float value, int sign) {
    stat += static_cast<float>(sign) * value;
}

// An empty slot adds some stats only when they are positive; a swap moves them whatever they are.
enum class Gate { Positive, None };

bool passes(Gate gate, int64_t value) {
    // With Positive a value of -5 is skipped; with None it is moved like any other.
    return gate == Gate::None || value > 0;
}

bool isArmour(Weaponstype kind) {
    return kind == Weaponstype::Helmets || kind == Weaponstype::Shields ||
           kind == Weaponstype::Shoes;
}

// The kind decides which fields count, and a stat outside its kind's list is ignored even if the
// piece has one. A new stat has to be added to the matching case here to reach the hero.
void moveStats(playerParameter& h, const Weaponsinfo& p, int sign, Gate gate) {
    switch (p.type) {
        case Weaponstype::Weapons:
            shift(h.attack, p.attack, sign);
            shift(h.attackspeed, p.attackspeed, sign);
            shift(h.vampire, p.vampire, sign);
            break;
        case Weaponstype::Helmets:
        case Weaponstype::Shields:
        case Weaponstype::Shoes:
            shift(h.maxhealth, p.addblood, sign);
            shift(h.Defensive, p.Defensive, sign);
            shift(h.behurt, p.behurt, sign);
            shift(h.miss, p.miss, sign);
            shift(h.execution, p.execution, sign);
            shift(h.vampire, p.vampire, sign);
            shift(h.reply, p.reply, sign);
            shift(h.attackspeed, p.attackspeed, sign);
            shift(h.damageFree, p.damageFree, sign);
            if (passes(gate, p.killReply)) shift(h.killReply, p.killReply, sign);
            break;
        case Weaponstype::Necklaces:
            if (passes(gate, p.attack)) shift(h.attack, p.attack, sign);
            shift(h.Defensive, p.Defensive, sign);
            break;
        case Weaponstype::Cufflinks:
            if (passes(gate, p.attack)) shift(h.attack, p.attack, sign);
            shift(h.Defensive, p.Defensive, sign);
            if (passes(gate, p.addblood)) shift(h.maxhealth, p.addblood, sign);
            if (passes(gate, p.reply)) shift(h.reply, p.reply, sign);
            break;
        case Weaponstype::Coin:
            break;
    }
}

void moveTalentBonuses(playerParameter& h, const Weaponsinfo& p, const EquipTalents& t, int sign) {
    // Jewellery gets no talent bonus, even a cufflink that carries health.
    if (!isArmour(p.type)) return;
    // The bonus is given per piece that has the stat: with this talent a helmet of 1600 health
    // moves maxhealth by 2100 in total.
    if (t.Robust == 1 && p.addblood != 0) shift(h.maxhealth, kRobustHealth, sign);
    if (t.Thorns == 1 && p.behurt != 0) shift(h.behurt, kThornsReflection, sign);
    if (t.Invisible == 1 && p.miss != 0) shift(h.miss, kInvisibleDodge, sign);
    if (t.cool == 1 && p.execution != 0) shift(h.execution, kCoolExecution, sign);
    if (t.Bats == 1 && p.vampire != 0) shift(h.vampire, kBatsLifeSteal, sign);
}

// The other list that holds the same pieces as the shown one.
PieceList mirrorOf(allequipData& inventory, bool shownIsAll, Weaponstype kind) {
    // A piece shown in the whole list is mirrored in its kind's list, and the reverse. A wrong
    // shownIsAll would pick the shown list itself.
    return shownIsAll ? kindList(inventory, kind) : wholeList(inventory);
}

}  // namespace

EquipTalents talentsOf(const RunRecord& run) {
    // The values are matched by position, so this order must follow the fields of EquipTalents.
    return {run.Invisible, run.Thorns, run.Bats, run.Robust, run.cool};
}

std::optional<Weaponsinfo>* slotOf(playerweapons& worn, Weaponstype kind) {
    switch (kind) {
        case Weaponstype::Weapons:
            return &worn.weapons;
        case Weaponstype::Shields:
            return &worn.shields;
        case Weaponstype::Helmets:
            return &worn.helmets;
        case Weaponstype::Shoes:
            return &worn.shose;
        case Weaponstype::Necklaces:
            return &worn.neck;
        case Weaponstype::Cufflinks:
            return &worn.cuff;
        case Weaponstype::Coin:
            break;
    }
    // A null pointer means the kind has no slot at all, while a pointer to an empty optional means
    // nothing is worn there.
    return nullptr;
}

const std::optional<Weaponsinfo>* slotOf(const playerweapons& worn, Weaponstype kind) {
    // The other overload just picks an address, and the result becomes const again on return.
    return slotOf(const_cast<playerweapons&>(worn), kind);
}

void putOn(playerParameter& hero, const Weaponsinfo& piece, const EquipTalents& talents) {
    // maxhealth may rise here, but current health is left alone.
    moveStats(hero, piece, +1, Gate::Positive);
    moveTalentBonuses(hero, piece, talents, +1);
}

void swapOn(playerParameter& hero, const Weaponsinfo& worn, const Weaponsinfo& piece,
            const EquipTalents& talents) {
    // The worn piece is taken off in full before the new one is added, with the gate open both
    // ways so that negative values move too.
    moveStats(hero, worn, -1, Gate::None);
    moveTalentBonuses(hero, worn, talents, -1);
    moveStats(hero, piece, +1, Gate::None);
    moveTalentBonuses(hero, piece, talents, +1);
    const bool changesHealth = isArmour(piece.type) || piece.type == Weaponstype::Cufflinks;
    // Health is lowered to the new maximum but not raised: at 3000 of 3000, swapping a 1600 health
    // piece for one of 1200 leaves 2600 of 2600.
    if (changesHealth && hero.health > hero.maxhealth) hero.health = hero.maxhealth;
}

bool equipShown(allequipData& inventory, playerParameter& hero, const EquipTalents& talents,
                ShownList shown, int32_t index) {
    // All refusals come before the first change, so a false result leaves hero and inventory as
    // they were.
    if (!shown.entries || !shown.count) return false;
    const int32_t n = std::min<int32_t>(*shown.count, static_cast<int32_t>(shown.entries->size()));
    if (index < 0 || index >= n) return false;
    // This must be a copy, because the list entry is removed or overwritten before the piece goes
    // into the slot.
    const Weaponsinfo piece = (*shown.entries)[static_cast<size_t>(index)];
    std::optional<Weaponsinfo>* slot = slotOf(inventory.playerWea, piece.type);
    if (!slot) return false;
    PieceList mirror = mirrorOf(inventory, shown.isAll, piece.type);
    if (!*slot) {
        putOn(hero, piece, talents);
        // With an empty slot the piece leaves both lists. The shown list is addressed by index,
        // the mirror by the piece itself, since its position there can differ.
        SortingHouse(*shown.entries, *shown.count, index);
        removePiece(mirror, piece);
    } else {
        // Copied because the slot is overwritten at the end, while the old piece is still needed
        // to take the new one's place in both lists.
        const Weaponsinfo worn = **slot;
        swapOn(hero, worn, piece, talents);
        (*shown.entries)[static_cast<size_t>(index)] = worn;
        replacePiece(mirror, piece, worn);
    }
    *slot = piece;
    PieceList own = shown.isAll ? wholeList(inventory) : kindList(inventory, piece.type);
    // shown.count may point to the caller's own counter, as it does for the warehouse page, so the
    // inventory's count of that list is set from it.
    if (own) *own.count = *shown.count;
    return true;
}

}  // namespace leaf
