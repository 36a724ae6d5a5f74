// The built-in player: it plays every page through the pointer as a person would, so that runs
// nobody watches (headless runs, screenshots, the simulator) go from the title to the settlement.
// Every press it makes is kept as a line of an input script, so a seed and that log replay the run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/player/hub_errands.h"
#include "content/player/hub_purchases.h"
#include "content/player/stalemate_watch.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/path_cache.h"

namespace engine {
class World;
}

namespace content {

struct PolicyOptions {
    // Seconds a button must have been on screen before it is pressed, so that a screenshot taken
    // meanwhile shows the page; 0 presses at once.
    float thinkTime = 0;
    // Watch the rewarded adverts offered (continue, coins short, death), or decline them.
    bool takeAds = false;
    // Once the hero fights this level, the player ends the run with the pause menu's end button;
    // 0 plays on to the hero's death.
    int32_t endAtLevel = 0;
    // The difficulty chosen in the hub, 1 to 3.
    int32_t difficulty = 1;
    // Talent numbers from most to least wanted; of the three offered, the first in this list is
    // taken (an offer missing from the list counts as least wanted).
    std::array<int32_t, 13> talentRank{13, 9, 11, 8, 7, 10, 6, 12, 1, 2, 3, 4, 5};
};

// In the order pages cover each other, the player:
// - presses the settlement page's button, and on the death page first watches the advert when
//   it takes adverts; answers the continue offer and closes the coins-short window;
// - takes a talent by `talentRank`;
// - opens the boss chest and goes on;
// - in the warehouse wears, one at a time, the stored piece that beats the worn one of its slot
//   by the most (content/player/piece_score.h), then recycles the rest, lowest quality first,
//   then closes it; it opens the warehouse whenever a stored piece would be an upgrade;
// - on the chest page opens chests while it has them (a hundred at a time when it can), closes
//   every results window and then the page;
// - in the shop opens the chest page when it has chests, the warehouse once when it holds pieces,
//   buys the offers it can afford, the skill it has the fewest levels of first (ties: the earlier
//   card) and never one whose cost in health would kill the hero, then leaves;
// - in a fight ends the run from the pause menu once it reached `endAtLevel`, or once the fight
//   is a stalemate: neither the hero nor any enemy has lost health for kStalemateSeconds (60 s)
//   of game time while enemies are on the field and no page is open
//   (content/player/stalemate_watch.h); otherwise it presses every active-skill button that is
//   bound and ready;
// - on the title signs in when asked, keeping the nickname the dialog offers, and presses start;
//   in the hub picks the difficulty, makes the hub purchases on the talent page
//   (content/player/hub_purchases.h), runs its errands at the lucky wheel, the pets and the
//   skins (content/player/hub_errands.h) and starts a new run.
class PlayerPolicy : public engine::Behaviour {
public:
    PolicyOptions options;

    void update() override;

    // The presses so far in the input-script format, one "TIME click PATH" line each.
    const std::string& inputLog() const { return log_; }
    // The talent number taken in the current run; 0 before the pick.
    int32_t talentTaken() const { return talent_; }
    // The hub's talent levels bought before the current run (HubPurchases::bought).
    const std::string& boughtBeforeRun() const { return boughtBeforeRun_; }
    // Whether the player ended the current run because its fight stood still.
    bool stalemated() const { return stalemated_; }
    // The page the player last acted on or waited for, for reports on runs that stop moving.
    const std::string& lastTarget() const { return pending_; }

private:
    // The next button to press, or nothing to do this frame.
    std::optional<std::string> choose();
    std::optional<std::string> onRunPages();
    std::optional<std::string> inWarehouse();
    std::optional<std::string> onChestPage();
    std::optional<std::string> inShop();
    std::optional<std::string> inFight();
    std::optional<std::string> onHome();
    std::optional<std::string> talentChoice();
    bool upgradeStored();
    // The pages' objects by path, as World::find answers, through handles kept across frames.
    engine::GameObject* at(std::string_view path) {
        if (!paths_) paths_.emplace(world());
        return paths_->find(path);
    }
    bool shown(std::string_view path) { return at(path) != nullptr; }
    template <class T>
    T* component(std::string_view path) {
        engine::GameObject* o = at(path);
        return o ? o->get<T>() : nullptr;
    }
    bool press(const std::string& path);

    double clock_ = 0;  // step seconds since the first tick, as the script player counts them
    std::string pending_;
    float shownFor_ = 0;
    bool doublePress_ = false;  // the target this frame takes a double click
    std::string log_;
    int32_t talent_ = 0;
    int32_t warehouseStop_ = -1;  // the level number of the stop the warehouse was last opened at
    HubPurchases hub_;
    HubErrands errands_;
    std::optional<engine::PathCache> paths_;
    StalemateWatch stalemate_;
    bool fought_ = false;  // this frame was a fight
    bool stalemated_ = false;
    std::string boughtBeforeRun_;
};

// Adds the player to `world` on an object kept across scene loads; call once, before the first
// scene is loaded, so that its clock and the script player's start together.
PlayerPolicy& startPlayerPolicy(engine::World& world, PolicyOptions options = {});

}  // namespace content
