// The run scene's entry continues a stored run in one step: a real run save comes back whole
// whichever of the run controller and the hero the scene made first, and it is read once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/store/cached_store.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "game/data/save.h"
#include "game/run/PlayerSave.h"
#include "game/run/run_entry.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {
namespace {

namespace fs = std::filesystem;

// A run saved at level 10 with pieces in the warehouse, a worn weapon, shop skills and a run
// talent.
const fs::path kMidRun =
    fs::path(LEAFROAD_SOURCE_ASSETS).parent_path() / "tests/saves/run_save/v2/mid_run.json";

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A store in memory that counts how often the run save is read.
class CountingStore final : public engine::CachedStore {
public:
    std::optional<std::string> getString(std::string_view key) const override {
        if (key == leaf::prefkey::PlayData) ++runSaveReads;
        return CachedStore::getString(key);
    }
    void flush() override {}
    void endFrame() override {}

    mutable int runSaveReads = 0;
};

enum class Made { ControllerFirst, HeroFirst };

struct Continued {
    explicit Continued(Made order, const std::string& text) {
        world.setStore(store);
        world.log().setCapture(true);
        store->setString(leaf::prefkey::PlayData, text);
        // A hub talent the stored run was started with: a continued run does not add it again.
        store->setInt(leaf::prefkey::tianfuLv(1), 3);
        const auto makeController = [&] { run = &addRunControl(world, Hold::Live); };
        const auto makeHero = [&] {
            hero = &addHero(world, Hold::Live);
            hero->gameObject().add<leaf::PlayerSave>();
        };
        if (order == Made::ControllerFirst) {
            makeController();
            makeHero();
        } else {
            makeHero();
            makeController();
        }
        run->pausegame = true;  // no level starts while the test looks
        world.create("save").add<leaf::save>().number = leaf::save::kContinuesStoredRun;
        leaf::enterRunScene(world);
        world.tick();  // the first frame: every start
    }

    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    engine::World world;
    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
};

TEST(RunEntry, AStoredRunComesBackWholeWhicheverObjectTheSceneMadeFirst) {
    const std::string text = readFile(kMidRun);
    ASSERT_FALSE(text.empty()) << kMidRun;
    const leaf::SaveData stored = leaf::parseRunSave(text);
    ASSERT_TRUE(stored.CequipData.playerWea.weapons.has_value());
    ASSERT_GT(stored.CequipData.itemsNumber, 0);

    for (Made order : {Made::ControllerFirst, Made::HeroFirst}) {
        SCOPED_TRACE(order == Made::ControllerFirst ? "controller first" : "hero first");
        Continued c(order, text);
        EXPECT_EQ(c.store->runSaveReads, 1);

        const leaf::playerParameter& hero = c.hero->parameter;
        EXPECT_EQ(hero.lv, stored.player.lv);
        EXPECT_EQ(hero.attack, stored.player.attack) << "no talent added again";
        EXPECT_EQ(hero.Defensive, stored.player.Defensive);
        EXPECT_EQ(hero.maxhealth, stored.player.maxhealth);
        EXPECT_EQ(hero.health, stored.player.health);
        EXPECT_EQ(hero.attackspeed, stored.player.attackspeed);
        ASSERT_EQ(c.hero->skills.size(), stored.skills.size());
        for (size_t i = 0; i < stored.skills.size(); ++i)
            EXPECT_EQ(c.hero->skills[i].skillLV, stored.skills[i].skillLV) << "skill " << i;

        const leaf::gamecontrol& run = *c.run;
        EXPECT_EQ(run.LvNumber, stored.LvNumber);
        EXPECT_EQ(run.coins, stored.coins);
        EXPECT_EQ(static_cast<const leaf::RunTalents&>(run),
                  static_cast<const leaf::RunTalents&>(stored));
        ASSERT_TRUE(run.CequipData.playerWea.weapons.has_value());
        EXPECT_EQ(run.CequipData.playerWea.weapons->itemName,
                  stored.CequipData.playerWea.weapons->itemName);
        EXPECT_FALSE(run.CequipData.playerWea.shields.has_value());
        EXPECT_EQ(run.CequipData.itemsNumber, stored.CequipData.itemsNumber);
        EXPECT_EQ(run.CequipData.Warehouse[0], stored.CequipData.Warehouse[0]);
        EXPECT_EQ(run.test, 1);
    }
}

}  // namespace
}  // namespace leafroad_test
