// The built-in player's errands at the wheel, the pets and the skins.
#include "content/player/hub_errands.h"

#include <algorithm>

#include "content/home/lucky_wheel_page.h"
#include "content/home/pet_pages.h"
#include "content/home/skin_page.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "game/data/talent_levels.h"
#include "game/data/wallet.h"
#include "game/home/CpetInfo.h"
#include "game/home/petPY.h"
#include "game/home/pet_state.h"
#include "game/home/petscontrol.h"
#include "game/home/skins.h"
#include "game/home/talent_prices.h"

namespace content {

namespace {

using Step = HubErrands::Step;
using Kind = HubErrands::Kind;

Step press(std::string path) {
    return {Kind::Press, std::move(path)};
}

std::string back(const char* page) {
    return std::string(page) + "/back";
}

std::string petWindow(const char* child) {
    return std::string(kPetPagePath) + "/window/" + child;
}

std::string petCard(int32_t n) {
    return std::string(kPetCardPathHead) + std::to_string(n);
}

std::string skinCard(int32_t n) {
    return std::string(kSkinCardPathHead) + std::to_string(n);
}

// Every talent the player buys (the fame talent is never bought) is at its cap.
bool talentsCapped(engine::World& world) {
    const leaf::Balance& b = leaf::balanceOf(world);
    for (int n = 1; n <= leaf::kTalentCount; ++n)
        if (n != leaf::kFameTalent &&
            leaf::storedTalentLevel(world.store(), n) < leaf::talentCap(b, n))
            return false;
    return true;
}

// The dearest pet not owned that the pet stones pay for; 0 when none.
int32_t petToBuy(engine::World& world) {
    const int64_t stones = leaf::balance(world.store(), leaf::Currency::PetStones);
    int32_t best = 0;
    int32_t bestPrice = 0;
    for (int32_t n = 1; n <= leaf::prefkey::kPetCount; ++n) {
        const int32_t price = leaf::petOffer(n).stones;
        // Both comparisons leave the current choice in place on a tie, so of two equally priced
        // pets the lower number wins, and a price of 0 never beats the starting bestPrice. With 50
        // stones and unowned pets at 20, 40 and 60, the 40 one is chosen.
        if (!leaf::readPet(world.store(), n).owned && price <= stones && price > bestPrice) {
            best = n;
            bestPrice = price;
        }
    }
    return best;
}

// The owned pet with the highest score (ties: the lower number); 0 when none is owned.
int32_t bestPet(engine::World& world) {
    int32_t best = 0;
    int64_t bestScore = 0;
    for (int32_t n = 1; n <= leaf::prefkey::kPetCount; ++n) {
        const leaf::PetState pet = leaf::readPet(world.store(), n);
        // The test for best == 0 lets the first owned pet in whatever its score, so an owned pet
        // is found even if every score is zero or below.
        if (pet.owned && (best == 0 || leaf::petScore(pet) > bestScore)) {
            best = n;
            bestScore = leaf::petScore(pet);
        }
    }
    return best;
}

int32_t carriedPet(engine::World& world) {
    return static_cast<int32_t>(world.store().getInt(leaf::prefkey::savepetsnumber));
}

// Weighed as the player weighs equipment: attack once, defence twice, health a fifth and each
// point of reflection ten times.
int64_t skinStrength(int32_t n) {
    const leaf::SkinBonus b = leaf::skinBonus(n);
    // The division drops the remainder, so 52 health counts 10. With attack 10, defence 5 and
    // reflection 3 the sum is 10 + 10 + 10 + 30 = 60. Widening each multiplied field first keeps
    // the products in 64 bits.
    return int64_t{b.addattack} + 2 * int64_t{b.adddef} + b.addhealth / 5 + 10 * int64_t{b.addref};
}

// The owned skin with the largest bonuses (ties: the lower number); 0 when none is owned.
int32_t bestSkin(engine::World& world) {
    int32_t best = 0;
    for (int32_t n = 1; n <= leaf::prefkey::kSkinCount; ++n)
        if (world.store().getInt(leaf::prefkey::skinUnlocked(n)) == 1 &&
            (best == 0 || skinStrength(n) > skinStrength(best)))
            best = n;
    return best;
}

bool shardsForSkin5(engine::World& world) {
    return world.store().getInt(leaf::prefkey::skinUnlocked(5)) != 1 &&
           leaf::balance(world.store(), leaf::Currency::SkinShards) >= 10;
}

}  // namespace

// While the page is open, errand_ stays as it is, so the next call comes back through the same
// errand and finds the page closed. Only then does the errand change, and next is asked again so
// that the caller gets a real step. Errands only move forward, so these nested calls end at Done
// at the latest.
Step HubErrands::leave(engine::World& world, const char* page, Errand then) {
    if (world.find(page)) return press(back(page));
    errand_ = then;
    return next(world);
}

Step HubErrands::wheel(engine::World& world) {
    const bool spin =
        talentsCapped(world) && leaf::balance(world.store(), leaf::Currency::GoldLeaves) >=
                                    leaf::balanceOf(world).wheel.spinPrice;
    if (!world.find(kWheelPagePath)) {
        if (!spin) {
            errand_ = Errand::Pets;
            return next(world);
        }
        return press(kWheelEntryPath);
    }
    // The draw button is hidden while a spin runs.
    if (!world.find(kWheelDrawPath)) return {Kind::Wait, {}};
    // Reached only while the draw button shows, so a running spin delays both another draw and the
    // way out.
    if (spin) return press(kWheelDrawPath);
    return leave(world, kWheelPagePath, Errand::Pets);
}

Step HubErrands::pets(engine::World& world) {
    // Everything is read afresh from the store on each call. A pet bought by an earlier press
    // therefore already counts when the best pet to take along is chosen.
    const int32_t buy = petToBuy(world);
    const int32_t best = bestPet(world);
    const bool take = best != 0 && carriedPet(world) != best;
    if (!world.find(kPetPagePath)) {
        if (buy == 0 && !take) {
            errand_ = Errand::Cultivation;
            return next(world);
        }
        return press(kPetEntryPath);
    }
    // A card shows with its group of four; the grid pages forward to it.
    const int32_t card = buy != 0 ? buy : take ? best : 0;
    if (card != 0) {
        if (!world.find(petCard(card))) return press(petWindow("next"));
        if (buy != 0) return press(petCard(buy) + "/buy");
        const auto* grid = world.findComponent<leaf::petscontrol>(kPetPagePath);
        // Taking needs two presses: the first selects the card, and a later call that finds it
        // previewed presses the take button. Without this check the button would be pressed while
        // another pet is previewed.
        if (grid && grid->previewed != best) return press(petCard(best));
        return press(std::string(kPetTakePath));
    }
    return leave(world, kPetPagePath, Errand::Cultivation);
}

Step HubErrands::cultivation(engine::World& world) {
    const int32_t pet = carriedPet(world);
    const leaf::PetState state = leaf::readPet(world.store(), pet);
    const int64_t stones = leaf::balance(world.store(), leaf::Currency::RefineStones);
    // An advance is priced at the grade itself, and a stored grade below 1 is priced as 1, so a
    // pet never looks free to advance.
    const int64_t grade = std::max<int32_t>(state.grade, 1);
    const bool advance = state.owned && stones >= grade;
    // Because advancing goes first, a refine is left only for 1 <= stones < grade. A grade 3 pet
    // with 2 stones and no skill is refined; with 3 stones it is advanced.
    const bool refine = state.owned && !advance && !refined_ && stones >= 1 && state.skills == 0;
    if (!world.find(kPetCultivationPath)) {
        if (!advance && !refine) return leave(world, kPetPagePath, Errand::Skins);
        // The pets errand ends only with its page closed, so that page has to be opened again
        // before the button that leads to cultivation can be pressed.
        if (!world.find(kPetPagePath)) return press(kPetEntryPath);
        return press(kPetOpenCultivationPath);
    }
    const auto* page = world.findComponent<leaf::petPY>(kPetCultivationPath);
    if ((advance || refine) && page) {
        // The page may stand at another pet. It is stepped until it shows the carried one, since
        // the grade and skills weighed above belong to that pet.
        if (page->nowpet != pet) return press(std::string(kPetCultivationPath) + "/window/next");
        return press(advance ? kPetAdvancePath : kPetRefinePath);
    }
    // Closes only the cultivation page. On a later call with nothing left to do, leave closes the
    // pet page beneath it and moves on to the skins.
    return press(back(kPetCultivationPath));
}

Step HubErrands::skins(engine::World& world) {
    const bool exchange = shardsForSkin5(world);
    const int32_t best = bestSkin(world);
    const bool wear = best != 0 && world.store().getInt(leaf::prefkey::skin) != best;
    if (!world.find(kSkinPagePath)) {
        if (!exchange && !wear) {
            errand_ = Errand::Done;
            return next(world);
        }
        return press(kSkinEntryPath);
    }
    // The exchange comes before wearing, so that skin 5, once owned, is weighed by bestSkin before
    // anything is put on.
    if (exchange) return press(kSkinExchangePath);
    if (wear) {
        if (!world.find(skinCard(best))) return press(std::string(kSkinPagePath) + "/window/next");
        return press(skinCard(best));
    }
    return leave(world, kSkinPagePath, Errand::Done);
}

Step HubErrands::next(engine::World& world) {
    // A message (an advance that failed or worked, stones short) covers its page until closed.
    for (const char* page : {kPetCultivationPath, kPetPagePath, kSkinPagePath}) {
        const std::string tips = std::string(page) + "/tipsbox";
        if (world.find(tips)) return press(tips + "/panel/ok");
    }
    switch (errand_) {
        case Errand::Wheel:
            return wheel(world);
        case Errand::Pets:
            return pets(world);
        case Errand::Cultivation:
            return cultivation(world);
        case Errand::Skins:
            return skins(world);
        case Errand::Done:
            break;
    }
    // An empty Step has the kind Done, which tells the caller that the visit is over.
    return {};
}

// Only the refine has to be remembered. The other steps are judged again from the store and the
// open pages, while a pet still without a skill would otherwise be refined again in the same
// visit.
void HubErrands::pressed(const std::string& path) {
    if (path == kPetRefinePath) refined_ = true;
}

}  // namespace content
