// The game's one list of its own keys, which keeps a redemption code's marker off them, holds
// every key the game writes: a campaign of runs played by the built-in player from the title
// through the hub (talents bought, adverts watched, runs settled) writes no other.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/simulation/simulated_run.h"
#include "engine/store/cached_store.h"
#include "game/data/pref_keys.h"

namespace leafroad_test {
namespace {

// A store in memory that remembers every key written to it.
class RecordingStore final : public engine::CachedStore {
public:
    void flush() override { setDirty(false); }
    void endFrame() override { setDirty(false); }

    std::set<std::string> written;

private:
    void recordSet(const std::string& key, const engine::PrefValue&) override {
        written.insert(key);
    }
};

TEST(GameKeys, EveryKeyACampaignWritesIsOnTheGamesList) {
    auto store = std::make_shared<RecordingStore>();
    content::PolicyOptions policy;
    policy.takeAds = true;
    policy.endAtLevel = 45;  // past the first paying level, so the runs earn leaves to spend
    content::SimulatedWorld campaign(11, policy, std::nullopt, store);
    content::RunLimits limits;
    limits.maxLevel = 45;
    for (int run = 0; run < 3; ++run) campaign.play(limits);
    ASSERT_TRUE(store->written.count(std::string(leaf::prefkey::gold_leaf)));
    ASSERT_TRUE(store->written.count(leaf::prefkey::tianfuLv(1))) << "the hub bought talents";
    for (const std::string& k : store->written)
        EXPECT_TRUE(leaf::prefkey::isGameKey(k)) << "\"" << k << "\" is not on the list";
}

}  // namespace
}  // namespace leafroad_test
