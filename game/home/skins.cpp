// Skins: locks, pages, choosing, granting and redeeming codes.
#include "game/home/skins.h"

#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/data/level_skin.h"
#include "game/data/save.h"
#include "game/data/wallet.h"
#include "game/home/outfit_copy.h"
#include "game/home/store_flush.h"

namespace leaf {

namespace {

constexpr const char* kWrongCode = "兑换码错误";
constexpr const char* kUsedCode = "此兑换码已使用";

// Columns follow SkinBonus: addattack, adddef, addref, addhealth. Skin 5 reads the row at index 4
// and gets 1000 addattack and 50 adddef.
constexpr std::array<SkinBonus, prefkey::kSkinCount> kBonuses{{
    {0, 100, 0, 0},
    {1000, 0, 0, 0},
    {0, 0, 100, 0},
    {0, 0, 0, 8000},
    {1000, 50, 0, 0},
    {0, 0, 200, 0},
}};

void setActive(engine::ObjectHandle h, bool on) {
    if (engine::GameObject* o = h.get()) o->setActive(on);
}

}  // namespace

SkinBonus skinBonus(int32_t skin) {
    if (skin < 1 || skin > prefkey::kSkinCount) return {};
    return kBonuses[static_cast<size_t>(skin - 1)];
}

void skins::start() {
    const engine::PreferenceStore& store = world().store();
    for (int n = 1; n <= prefkey::kSkinCount; ++n)
        if (store.getInt(prefkey::skinUnlocked(n)) == 1)
            setActive(SkinLock[static_cast<size_t>(n - 1)], false);
}

void skins::update() {
    engine::PreferenceStore& store = world().store();
    // Settlement grants it; a store that recorded such a level before it did gets it here. Its
    // lock stays up until the page is built again; the skin can be chosen at once.
    if (store.getInt(prefkey::skinUnlocked(kLevelSkin)) != 1 &&
        store.getInt(prefkey::maxlv) >= kLevelSkinFrom)
        store.setInt(prefkey::skinUnlocked(kLevelSkin), 1);
}

void skins::unlockskins(int32_t number) {
    if (number < 1 || number > prefkey::kSkinCount) return;
    world().store().setInt(prefkey::skinUnlocked(number), 1);
    flushStore(world(), "skins");
    setActive(SkinLock[static_cast<size_t>(number - 1)], false);
}

void skins::useskin(int32_t number) {
    if (number < 1 || number > prefkey::kSkinCount) return;
    engine::PreferenceStore& store = world().store();
    if (store.getInt(prefkey::skinUnlocked(number)) != 1) return;
    engine::StoreAction action(world());
    store.setInt(prefkey::skin, number);
    wearSkin(world(), number, player.get(), skinObjs[static_cast<size_t>(number - 1)].get());
}

// The hero takes the model's body armour with its tints and its helmet; skin 1 wears the second
// hair layer alone, the others the first with its tint; only skin 5 carries an off-hand piece.
void wearSkin(engine::World& world, int32_t number, engine::GameObject* hero,
              const engine::GameObject* model) {
    if (number < 1 || number > prefkey::kSkinCount) return;
    if (save* carried = save::GameManagerInstance(world)) {
        const SkinBonus b = skinBonus(number);
        carried->addattack = b.addattack;
        carried->adddef = b.adddef;
        carried->addref = b.addref;
        carried->addhealth = b.addhealth;
    }
    engine::CharacterUnit* to = outfitOf(hero);
    const engine::CharacterUnit* from = outfitOf(model);
    if (!to || !from) return;
    to->cloth = from->cloth;
    to->clothColor = from->clothColor;
    to->items[kSkinHelmetSlot] = from->items[kSkinHelmetSlot];
    if (number == 1) {
        to->hair[0].clear();
        to->hair[1] = from->hair[1];
    } else {
        to->hair[0] = from->hair[0];
        to->hairColor[0] = from->hairColor[0];
        to->hair[1].clear();
    }
    if (number == 5) {
        to->items[kSkinOffHandSlot] = from->items[kSkinOffHandSlot];
        to->itemColor[kSkinOffHandSlot] = from->itemColor[kSkinOffHandSlot];
    } else {
        to->items[kSkinOffHandSlot].clear();
    }
}

void skins::redemption(std::string_view text) {
    const std::optional<int> rule = matchRedemption(codes, text);
    if (!rule) return tell(kWrongCode);
    engine::PreferenceStore& store = world().store();
    if (redemptionUsed(codes, *rule, store)) return tell(kUsedCode);
    const RedemptionRule& r = redemptionRules()[static_cast<size_t>(*rule)];
    const std::string marker = redemptionMarker(codes, *rule);
    // The reward and its used-marker land in one commit, so no kill pays a code twice.
    engine::StoreAction action(world());
    if (r.leaves > 0) {
        store.setInt(marker, 1);
        earn(store, Currency::GoldLeaves, r.leaves);
    } else {
        unlockskins(r.skin);
        if (!marker.empty()) store.setInt(marker, 1);
    }
    setActive(redemptionbox, false);
    tell(r.message);
}

void skins::chooseSkinpage(int32_t number) {
    constexpr int32_t kPages = prefkey::kSkinCount / kSkinsPerPage;
    if (page < 0 || page >= kPages) page = 0;
    // With six skins there are two pages, so page 0 gives (0 + 1) % 2 = 1 and both directions lead
    // to the other page.
    if (number == 1) page = (page + kPages - 1) % kPages;
    if (number == 2) page = (page + 1) % kPages;
    for (int i = 0; i < prefkey::kSkinCount; ++i)
        setActive(allskins[static_cast<size_t>(i)], i / kSkinsPerPage == page);
}

void skins::tell(const char* text) {
    setActive(tipsbox, true);
    if (engine::UiText* t = tipstext.get()) t->text = text;
}

}  // namespace leaf
