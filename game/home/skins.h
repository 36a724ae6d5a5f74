// The skin page (skins): six skin cards three to a page with their locks, choosing a skin (its
// outfit on the hub's hero and its bonuses in the carry-over "save"), granting skins, and the
// redemption of typed codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"
#include "game/home/redemption.h"

namespace leaf {

inline constexpr int kSkinsPerPage = 3;
// The item layers a skin dresses: the helmet of every skin, the off-hand piece of skin 5 alone.
inline constexpr int kSkinHelmetSlot = 15, kSkinOffHandSlot = 14;

// What choosing skin n gives a new run's hero.
struct SkinBonus {
    int32_t addattack = 0, adddef = 0, addref = 0, addhealth = 0;
};
SkinBonus skinBonus(int32_t skin);

// Gives the carry-over "save" the bonuses of skin `number` (1 to 6) and dresses `hero` as the
// skin's `model` wears it: what choosing the skin does, and what the hub does with the stored
// choice whenever it is built, so that a new run after a restart or a visit to the title wears
// and gets what the skin page says is in use.
void wearSkin(engine::World& world, int32_t number, engine::GameObject* hero,
              const engine::GameObject* model);

class skins : public engine::Behaviour {
public:
    std::array<engine::ObjectHandle, prefkey::kSkinCount> allskins;  // the cards
    engine::ObjectHandle player;  // the hub's hero, dressed by the choice
    std::array<engine::ObjectHandle, prefkey::kSkinCount> skinObjs;  // one model a skin
    engine::ObjectHandle redemptionbox;                              // the code-entry dialog
    engine::ObjectHandle tipsbox;
    engine::Ref<engine::UiText> tipstext;
    std::array<engine::ObjectHandle, prefkey::kSkinCount> SkinLock;  // skin n's lock at n - 1
    int32_t page = 0;  // 0 shows cards 1 to 3, 1 cards 4 to 6
    RedemptionConfig codes;

    void start() override;
    void update() override;

    // Chooses skin `number` (1 to 6) if it is owned.
    void useskin(int32_t number);
    // Grants skin `number` (1 to 6); other numbers do nothing.
    void unlockskins(int32_t number);
    // Redeems the typed text. The text is matched and never stored or logged itself.
    void redemption(std::string_view text);
    // 1 shows the previous page, 2 the next, wrapping; anything else re-shows.
    void chooseSkinpage(int32_t number);

private:
    void tell(const char* text);
};

}  // namespace leaf
