// The built-in player's choices, page by page, and its press log.
#include "content/player/player_policy.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "content/home/hub_scene.h"
#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "content/player/hub_purchases.h"
#include "content/player/piece_score.h"
#include "content/run/ad_pages.h"
#include "content/run/boss_reward_page.h"
#include "content/run/settings_panel.h"
#include "content/run/settlement_page.h"
#include "content/run/shop_goods.h"
#include "content/run/shop_page.h"
#include "content/run/skill_bar.h"
#include "content/run/talent_page.h"
#include "content/run/warehouse_page.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "engine/ui/pointer.h"
#include "game/combat/playerFSM.h"
#include "game/home/FirstPageControl.h"
#include "game/loot/equipmentcontrol.h"
#include "game/loot/quality.h"
#include "game/run/gamecontrol.h"
#include "game/services/local_account.h"
#include "game/services/rewarded_overlay.h"
#include "game/skills/rooltianfu.h"
#include "game/skills/skillManager.h"
#include "game/skills/skill_effects.h"

namespace content {

namespace {

constexpr const char* kRunControlPath = "Main Camera";
constexpr const char* kHeroPath = "3/UnitRoot";
constexpr const char* kTalentPagePath = "Canvas/tianfu";
constexpr const char* kWarehousePath = "Canvas/equipment";
constexpr const char* kChestPagePath = "Canvas/boxpage";
constexpr const char* kChestControlPath = "Canvas/boxpage/boxcontrol";
constexpr const char* kOpenHundredPath = "Canvas/boxpage/boxcontrol/openMoreButton";
constexpr const char* kOpenTenPath = "Canvas/boxpage/boxcontrol/openButton";
constexpr const char* kChestClosePath = "Canvas/boxpage/boxcontrol/openboxcloseButton";
constexpr const char* kResultsPath = "Canvas/boxpage/openresult";
constexpr const char* kResultsClosePath = "Canvas/boxpage/openresult/close";
constexpr const char* kShopChestsPath = "Canvas/shoppage/boxbuttons/openboxButton";
constexpr std::string_view kHubControlPath = leaf::scenepath::kHubControl;
constexpr const char* kMenuButtonPath = "Canvas/menuButton";

std::string window(const char* child) {
    return std::string(kWarehouseWindowPath) + "/" + child;
}

// Paths of numbered buttons, made once rather than on every frame they are looked at.
template <size_t N>
std::array<std::string, N> numbered(const char* head, const char* tail = "") {
    // Buttons are numbered from 1 while the array starts at 0: numbered<3> with the tail "/buy"
    // ends its paths in skillbox1/buy, skillbox2/buy and skillbox3/buy.
    std::array<std::string, N> out;
    for (size_t k = 0; k < N; ++k) out[k] = head + std::to_string(k + 1) + tail;
    return out;
}

const std::array<std::string, 5> kSkillButtonPaths = numbered<5>("Canvas/skillbar/skill");
const std::array<std::string, 3> kSkillBuyPaths =
    numbered<3>("Canvas/shoppage/goods/skillbox", "/buy");

}  // namespace

// Each step asks choose for one path and presses it once the same answer has stood for the
// thinking time. Presses that land are reported to both hub planners, whichever gave the path,
// since each ignores paths that are not its own.
void PlayerPolicy::update() {
    clock_ += world().time().stepSeconds;
    // These two flags are set by choose on the way to its answer, so they must be cleared before
    // it runs or a flag from the last step would carry over.
    doublePress_ = false;
    fought_ = false;
    std::optional<std::string> target = choose();
    // The stalemate watch runs only in steps where inFight got as far as feeding it; menus, shops
    // and empty fields pause it.
    if (!fought_) stalemate_.pause();
    if (!target) {
        shownFor_ = 0;
        return;
    }
    if (*target != pending_) {
        pending_ = *target;
        shownFor_ = 0;
    }
    // With a thinking time of 1 and steps of 0.25, the first four steps only add up time and the
    // fifth presses. A thinking time of 0 presses in the step the choice appears.
    if (shownFor_ < options.thinkTime) {
        shownFor_ += world().time().stepSeconds;
        return;
    }
    shownFor_ = 0;
    // A click that did not land is neither logged nor reported, and with the timer already at zero
    // the wait starts over.
    if (!press(*target)) return;
    if (doublePress_) press(*target);
    hub_.pressed(world(), *target);
    errands_.pressed(*target);
    if (*target == kNewRunPath) {
        // The summary must be copied before reset, which clears the purchase counts.
        boughtBeforeRun_ = hub_.bought();
        hub_.reset();
        errands_.reset();
        stalemated_ = false;
    }
    if (*target == kWarehouseOpenPath)
        if (const auto* run = component<leaf::gamecontrol>(kRunControlPath))
            warehouseStop_ = run->LvNumber;
}

bool PlayerPolicy::press(const std::string& path) {
    engine::GameObject* obj = at(path);
    if (!obj || !engine::UiPointer(world()).click(*obj)) return false;
    char time[32];
    std::snprintf(time, sizeof time, "%.6f", clock_);
    // Each log line has the form of an input script step, TIME click PATH, so a path with spaces
    // needs the double quotes that the script reader strips.
    const bool quoted = path.find(' ') != std::string::npos;
    log_ += std::string(time) + " click " + (quoted ? "\"" + path + "\"" : path) + "\n";
    return true;
}

std::optional<std::string> PlayerPolicy::choose() {
    // A rewarded video plays to its end on its own, and is closed once it has paid.
    if (engine::GameObject* view = world().find(leaf::kAdOverlayName)) {
        // The overlay is looked for before the scene is, so while it exists no other button is
        // chosen, at home or in a run.
        const auto* overlay = view->get<leaf::RewardedOverlay>();
        if (!overlay || !overlay->rewarded()) return std::nullopt;
        return std::string(leaf::kAdOverlayName) + "/close";
    }
    if (world().sceneName() != "playscence") return onHome();
    return onRunPages();
}

// The first page found showing wins, so the order is a priority. The fight comes last, as what
// remains when none of the pages above it is up.
std::optional<std::string> PlayerPolicy::onRunPages() {
    if (shown(kDeathWatchPath) && options.takeAds) return kDeathWatchPath;
    if (shown(kSettlementButtonPath)) return kSettlementButtonPath;
    if (shown(kEndConfirmPath)) return kEndConfirmPath;
    if (shown(kEndRunPath)) return kEndRunPath;
    if (shown(kContinueWatchPath))
        return options.takeAds ? kContinueWatchPath : kContinueDeclinePath;
    if (shown(kShortOfCoinsPath))
        return std::string(kShortOfCoinsPath) +
               (options.takeAds ? "/panel/initbtn" : "/panel/noAds");
    if (shown(kFirstOfferPath)) return talentChoice();
    if (shown(kBossOpenPath)) return kBossOpenPath;
    if (shown(kBossGoPath)) return kBossGoPath;
    if (shown(kWarehouseWindowPath)) return inWarehouse();
    if (shown(kChestPagePath)) return onChestPage();
    if (shown(kShopLeavePath)) return inShop();
    return inFight();
}

std::optional<std::string> PlayerPolicy::talentChoice() {
    const auto* draw = component<leaf::rooltianfu>(kTalentPagePath);
    if (!draw) return kFirstOfferPath;
    auto rank = [&](int32_t talent) {
        auto it = std::find(options.talentRank.begin(), options.talentRank.end(), talent);
        // A talent missing from the list gets the list's length as its rank, behind every listed
        // one. With the ranking 7, 3 and the offers 3, 9, 7 the ranks are 1, 2, 0, so the third
        // button is chosen.
        return it - options.talentRank.begin();
    };
    size_t best = 0;
    for (size_t k = 1; k < draw->arrays.size(); ++k)
        if (rank(draw->arrays[k]) < rank(draw->arrays[best])) best = k;
    talent_ = draw->arrays[best];
    return "Canvas/tianfu/Talentbox/skill" + std::to_string(best + 1);
}

bool PlayerPolicy::upgradeStored() {
    const auto* run = component<leaf::gamecontrol>(kRunControlPath);
    if (!run) return false;
    const leaf::allequipData& d = run->CequipData;
    return bestUpgrade(d.Warehouse, d.itemsNumber, d.playerWea) >= 0;
}

std::optional<std::string> PlayerPolicy::inWarehouse() {
    auto* control = component<leaf::equipmentcontrol>(kWarehousePath);
    const auto* run = component<leaf::gamecontrol>(kRunControlPath);
    // temphouse is the list the page currently shows; without it there is nothing to choose from,
    // so the page is closed.
    if (!control || !run || !control->temphouse) return window("close");
    // The best upgrade in the list shown, reached page by page and worn with a double click.
    const int entry =
        bestUpgrade(*control->temphouse, control->tempitemnumber, run->CequipData.playerWea);
    if (entry >= 0) {
        // Entries count from 0 and pages from 1. If a page held 10 cards, entry 23 would be on
        // page 3 at card index 3. Each call turns one page at most, until hoursnumber matches.
        const int page = entry / leaf::equipmentcontrol::kPageCards + 1;
        if (control->hoursnumber < page) return window("addpage");
        if (control->hoursnumber > page) return window("scrpage");
        doublePress_ = true;  // a card wears its piece on a double click
        return warehouseCardPath(entry % leaf::equipmentcontrol::kPageCards);
    }
    // Nothing better is stored: what is left goes back for coins, lowest quality first.
    const leaf::allequipData& d = run->CequipData;
    // Starts one past the last quality, so an empty warehouse leaves it there and falls through to
    // closing the page.
    int lowest = leaf::kQualityCount;
    for (int i = 0; i < d.itemsNumber && i < static_cast<int>(d.Warehouse.size()); ++i)
        lowest = std::min(lowest, d.Warehouse[static_cast<size_t>(i)].Quality);
    if (lowest < leaf::kQualityCount && lowest >= 0) {
        // Recycling takes two presses: one selects the quality, and a later call that finds it
        // selected confirms. The lowest quality is worked out anew each time, so the next one up
        // follows once the lower pieces are gone.
        if (control->callbackLv != lowest)
            return window(("quality" + std::to_string(lowest)).c_str());
        return window("callbackequipsure");
    }
    return window("close");
}

std::optional<std::string> PlayerPolicy::onChestPage() {
    if (shown(kResultsPath)) return kResultsClosePath;
    if (!shown(kChestControlPath)) return std::nullopt;  // the chest is opening
    const auto* hero = component<leaf::playerFSM>(kHeroPath);
    // The larger opening is preferred. If chests remain but neither button shows, the player waits
    // rather than closing the page.
    if (hero && hero->parameter.boxnumber > 0) {
        if (shown(kOpenHundredPath)) return kOpenHundredPath;
        if (shown(kOpenTenPath)) return kOpenTenPath;
        return std::nullopt;
    }
    return kChestClosePath;
}

std::optional<std::string> PlayerPolicy::inShop() {
    const auto* hero = component<leaf::playerFSM>(kHeroPath);
    const auto* run = component<leaf::gamecontrol>(kRunControlPath);
    if (!hero || !run) return kShopLeavePath;
    if (hero->parameter.boxnumber > 0 && shown(kShopChestsPath)) return kShopChestsPath;
    // Once a stop, whatever is stored gets sorted out: upgrades worn, the rest recycled.
    if (run->CequipData.itemsNumber > 0 && warehouseStop_ != run->LvNumber &&
        shown(kWarehouseOpenPath))
        return kWarehouseOpenPath;
    const engine::GameObject* page = run->shoppage.get();
    const auto* shop = page ? page->get<leaf::skillManager>() : nullptr;
    // The price depends on the level reached and not on the skill, so one check covers all three
    // offers.
    if (shop && run->coins >= leaf::skillPrice(leaf::balanceOf(world()).skills, run->LvNumber)) {
        int best = -1;
        int32_t bestLevel = 0;
        for (int k = 0; k < 3; ++k) {
            const std::string& buy = kSkillBuyPaths[static_cast<size_t>(k)];
            const int32_t position = shop->arrays[static_cast<size_t>(k)];
            // Positions count from 1 into the hero's skills; anything outside that range is passed
            // over, which keeps the lookup below within bounds.
            if (!shown(buy) || position < 1 || static_cast<size_t>(position) > hero->skills.size())
                continue;
            const leaf::SkillItem& skill = hero->skills[static_cast<size_t>(position - 1)];
            // A skill that costs more health than the hero has would end the run on the spot.
            leaf::playerParameter after = hero->parameter;
            // The effect is tried out on a copy, so the hero's own parameters are not touched by
            // the weighing.
            leaf::applySkillEffect(skill.itemId, after);
            if (after.maxhealth <= 0 || after.health <= 0) continue;
            const int32_t level = skill.skillLV;
            // The skill with the lowest level is bought, the leftmost on a tie: levels 2, 1, 1
            // choose the second button.
            if (best < 0 || level < bestLevel) {
                best = k;
                bestLevel = level;
            }
        }
        if (best >= 0) return kSkillBuyPaths[static_cast<size_t>(best)];
    }
    return kShopLeavePath;
}

std::optional<std::string> PlayerPolicy::inFight() {
    const auto* run = component<leaf::gamecontrol>(kRunControlPath);
    if (!run || run->LvNumber == 0) return std::nullopt;
    const auto* hero = component<leaf::playerFSM>(kHeroPath);
    // An endAtLevel of 0 turns this off. Otherwise the menu is opened once the hero reaches the
    // level, ahead of any other choice in the fight.
    if (options.endAtLevel > 0 && hero && hero->parameter.lv >= options.endAtLevel)
        return kMenuButtonPath;
    if (upgradeStored() && shown(kWarehouseOpenPath)) return kWarehouseOpenPath;
    // Returning before fought_ is set makes update pause the stalemate watch while there is
    // nothing to fight.
    if (run->nowempty <= 0) return std::nullopt;
    if (hero) {
        fought_ = true;
        if (stalemate_.fighting(world(), hero->parameter.health, world().time().stepSeconds)) {
            stalemated_ = true;
            return kMenuButtonPath;
        }
    }
    const engine::GameObject* page = run->shoppage.get();
    const auto* shop = page ? page->get<leaf::skillManager>() : nullptr;
    const size_t bound = shop ? shop->playerskills.size() : 0;
    // Only as many buttons are looked at as there are entries in playerskills, and never more than
    // the five paths made above. The first one that can be pressed is taken, so lower slots go
    // first.
    for (size_t k = 0; k < std::min<size_t>(bound, kSkillButtonPaths.size()); ++k) {
        const auto* button = component<engine::UiButton>(kSkillButtonPaths[k]);
        if (button && button->interactable) return kSkillButtonPaths[k];
    }
    return std::nullopt;
}

std::optional<std::string> PlayerPolicy::onHome() {
    // The sign-in dialog offers a nickname, which the player keeps.
    if (shown(leaf::kSignInConfirmPath)) return leaf::kSignInConfirmPath;
    if (shown(kStartButtonPath)) return kStartButtonPath;
    if (shown(kLoginButtonPath)) return kLoginButtonPath;
    const auto* hub = component<leaf::FirstPageControl>(kHubControlPath);
    if (!hub || !shown(kNewRunPath)) return std::nullopt;
    // The difficulty is settled before anything is bought, and its button is chosen again until
    // the hub reports the wanted value.
    if (hub->trobule != options.difficulty)
        return std::string(kDifficultyPathHead) + std::to_string(options.difficulty);
    if (std::optional<std::string> purchase = hub_.next(world())) return purchase;
    // Asked only once the talent purchases have nothing more to press, so the wheel sees the
    // talent levels and leaves they left behind.
    const HubErrands::Step errand = errands_.next(world());
    if (errand.kind == HubErrands::Kind::Press) return errand.path;
    if (errand.kind == HubErrands::Kind::Wait) return std::nullopt;
    // The talent chosen in the previous run is forgotten as the new one is about to start.
    talent_ = 0;
    return kNewRunPath;
}

PlayerPolicy& startPlayerPolicy(engine::World& world, PolicyOptions options) {
    engine::GameObject& holder = world.create("player");
    // Keeps the holder through scene changes, so that the clock, the log and the visit's state
    // carry on between the hub and the run.
    world.keepOnLoad(holder);
    auto& player = holder.add<PlayerPolicy>();
    player.options = options;
    return player;
}

}  // namespace content
