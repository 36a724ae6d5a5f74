// What the hub keeps across a restart of the game and a visit to the title, played through the
// real title, hub and run scenes on a store an earlier session left: the skin in use dresses the
// hub's hero and gives a new run its four bonuses, and a continued run carries its pet's picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/skin_models.h"
#include "content/home/skin_page.h"
#include "content/tuning/tuning.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/pref_keys.h"
#include "tests/content/hub_world.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;

class HubAfterRestart : public HubWorld {
protected:
    void startRun() {
        press(content::kNewRunPath);
        ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    }

    const content::SkinModel& model(int skin) {
        models_ = content::loadSkinModels(scene.world.resources());
        return models_->skins[static_cast<size_t>(skin - 1)];
    }

    std::shared_ptr<const content::SkinModels> models_;
};

struct SkinCase {
    int skin;
    int64_t attack, defence, regeneration, health;  // what the skin adds to a new hero
};

void PrintTo(const SkinCase& c, std::ostream* os) {
    *os << "skin " << c.skin;
}

const SkinCase kSkins[] = {
    {1, 0, 100, 0, 0},  {2, 1000, 0, 0, 0},  {3, 0, 0, 100, 0},
    {4, 0, 0, 0, 8000}, {5, 1000, 50, 0, 0}, {6, 0, 0, 200, 0},
};

// Each case is a fresh game on a store an earlier session chose the skin in.
class StoredSkin : public HubAfterRestart, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(StoredSkin, DressesTheHubAndGivesTheNewRunItsBonuses) {
    const SkinCase& c = GetParam();
    scene.store->setInt(key::skinUnlocked(c.skin), 1);
    scene.store->setInt(key::skin, c.skin);
    openHub();
    const content::SkinModel& m = model(c.skin);
    const auto* shown = scene.world.find("POBJ")->get<engine::CharacterUnit>();
    EXPECT_EQ(shown->cloth[0], m.cloth[0]);
    EXPECT_EQ(shown->items[15], m.helmet);

    startRun();
    auto tuning = content::loadTuning(scene.world.resources());
    const leaf::playerParameter& hero = scene.hero().parameter;
    EXPECT_EQ(hero.attack, tuning->hero.attack + c.attack);
    EXPECT_EQ(hero.Defensive, tuning->hero.defensive + c.defence);
    EXPECT_EQ(hero.reply, tuning->hero.reply + c.regeneration);
    EXPECT_EQ(hero.maxhealth, tuning->hero.maxhealth + c.health);
    const auto* look = scene.world.find("3/UnitRoot/Root")->get<engine::CharacterUnit>();
    EXPECT_EQ(look->cloth[0], m.cloth[0]);
    EXPECT_EQ(look->items[15], m.helmet);
}

INSTANTIATE_TEST_SUITE_P(Skins, StoredSkin, ::testing::ValuesIn(kSkins),
                         [](const ::testing::TestParamInfo<SkinCase>& named) {
                             return "skin" + std::to_string(named.param.skin);
                         });

// The title clears three of the four bonuses each time it shows; the hub gives them back.
TEST_F(HubAfterRestart, ASkinChosenBeforeAVisitToTheTitleKeepsItsBonuses) {
    scene.store->setInt(key::skinUnlocked(5), 1);
    openHub();
    press(content::kSkinEntryPath);
    press(content::kSkinPagePath + std::string("/window/next"));
    press(content::kSkinCardPathHead + std::string("5"));
    press(content::kSkinPagePath + std::string("/back"));
    press(std::string(content::kHubCanvas) + "/home");
    ASSERT_EQ(scene.world.sceneName(), content::kTitleScene);
    press(content::kStartButtonPath);
    startRun();
    auto tuning = content::loadTuning(scene.world.resources());
    EXPECT_EQ(scene.hero().parameter.attack, tuning->hero.attack + 1000);
    EXPECT_EQ(scene.hero().parameter.Defensive, tuning->hero.defensive + 50);
}

TEST_F(HubAfterRestart, AContinuedRunCarriesItsPetsPicture) {
    storeRunToContinue();
    scene.store->setInt(key::petOwned(3), 1);
    scene.store->setInt(key::petLV(3), 1);
    scene.store->setInt(key::savepetsnumber, 3);
    openHub();
    press(content::kContinuePath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    const engine::GameObject* pet = scene.hero().pet.get();
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->activeSelf());
    EXPECT_EQ(pet->get<engine::SpriteRenderer>()->sprite, "pet_3");
}

}  // namespace
}  // namespace leafroad_test
