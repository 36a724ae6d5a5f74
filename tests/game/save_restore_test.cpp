// Saving a run and continuing it: the round trip of a full run, the stored form of empty slots,
// the companion birds, the three ways into the run scene (and the warehouse page a bare one
// clears) and the hub's continue test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/reader.h"
#include "engine/json/writer.h"
#include "game/data/pref_keys.h"
#include "game/loot/equipmentcontrol.h"
#include "game/run/PlayerSave.h"
#include "game/run/run_entry.h"
#include "tests/game/run_waves.h"
#include "tests/game/run_world.h"
#include "tests/game/save_sample.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leaf::SaveData;
using leafroad_test::PrintTo;

// The hub looks at the stored run through a record of the one field.
struct HubView {
    leaf::playerParameter player;
};

constexpr auto jsonFields(engine::json::Tag<HubView>) {
    return engine::json::fields(LEAFROAD_FIELD(HubView, player));
}

class SaveRestore : public ::testing::Test {
protected:
    void SetUp() override {
        rw.load();
        rw.world.tick();
    }

    // Leaves for the hub and comes back to continue: a fresh run scene with "save" set to 1.
    void continueRun() {
        rw.carry(1);
        rw.load();
    }

    void storeRecord(const SaveData& data) {
        rw.store->setString(leaf::prefkey::PlayData, engine::json::toJson(data));
    }

    // A record the restore accepts, for the tests that change one part of it.
    SaveData validRecord() {
        SaveData d;
        d.LvNumber = 11;
        d.player.lv = 10;
        d.CequipData = leaf::makeEquipData();
        d.skills = stubSkills();
        return d;
    }

    RunWorld rw;
};

TEST_F(SaveRestore, AFullRunComesBackFieldForField) {
    fillRun(rw.run(), rw.hero());
    ASSERT_TRUE(rw.restore().Save());
    const leaf::playerParameter stats = rw.stats();
    const std::vector<leaf::SkillItem> skills = rw.hero().skills;
    const leaf::allequipData inventory = rw.run().CequipData;
    const leaf::gamecontrol& before = rw.run();
    const std::vector<int32_t> counters = {
        before.LvNumber, before.boxGod,    before.Guarantee,      before.GuaranteeBoxN,
        before.drop,     before.tennext,   before.tenBoxN,        before.richT,
        before.richTN,   before.Invisible, before.Thorns,         before.Bats,
        before.Robust,   before.cool,      before.shoperaddblood, before.addmaxhp,
        before.coins};
    EXPECT_TRUE(rw.world.log().contains("save success! coins:123456CequipData:allnumber2000"));

    continueRun();
    leaf::gamecontrol& run = rw.run();
    EXPECT_EQ(rw.stats(), stats);
    EXPECT_EQ(rw.hero().skills, skills);
    EXPECT_EQ(run.test, 1);
    EXPECT_TRUE(rw.world.log().contains("test:1"));
    const std::vector<int32_t> restored = {
        run.LvNumber, run.boxGod, run.Guarantee,      run.GuaranteeBoxN, run.drop,   run.tennext,
        run.tenBoxN,  run.richT,  run.richTN,         run.Invisible,     run.Thorns, run.Bats,
        run.Robust,   run.cool,   run.shoperaddblood, run.addmaxhp,      run.coins};
    EXPECT_EQ(restored, counters);
    EXPECT_EQ(run.CequipData, inventory);
    EXPECT_TRUE(rw.world.log().contains("LOAD success! coins:123456skills技能0"));

    // The first frame clears the worn set and reads it back from the save.
    rw.world.tick();
    EXPECT_EQ(run.CequipData.playerWea, inventory.playerWea);
}

// A new run never takes the stored stats: the hub's copy "save" says 0.
TEST_F(SaveRestore, ANewRunIgnoresTheStoredRun) {
    fillRun(rw.run(), rw.hero());
    ASSERT_TRUE(rw.restore().Save());
    rw.carry(0);
    rw.load();
    EXPECT_EQ(rw.run().LvNumber, 0);
    EXPECT_EQ(rw.run().CequipData.itemsNumber, 0);
    EXPECT_EQ(rw.stats().attack, 20);
    EXPECT_TRUE(rw.restore().tianfu->activeSelf());
}

TEST_F(SaveRestore, TheHeroRecordReadsOnItsOwnFromTheStoredText) {
    rw.stats().lv = 37;
    rw.stats().attack = 0x123456789LL;
    ASSERT_TRUE(rw.restore().Save());
    auto view =
        engine::json::fromJson<HubView>(*rw.store->getString(leaf::prefkey::PlayData), "PlayData");
    EXPECT_EQ(view.player.lv, 37);
    EXPECT_EQ(view.player.attack, 0x123456789LL);
}

TEST_F(SaveRestore, AnEmptyWornSlotRestoresEmptyWhetherStoredAsNullOrUnnamed) {
    struct Case {
        const char* name;
        std::optional<leaf::Weaponsinfo> shield;
    };
    const Case cases[] = {{"null", std::nullopt}, {"unnamed", leaf::Weaponsinfo{}}};
    for (const Case& c : cases) {
        SaveData d = validRecord();
        d.CequipData.playerWea.weapons = samplePiece(1, leaf::Weaponstype::Weapons);
        d.CequipData.playerWea.shields = c.shield;
        storeRecord(d);
        continueRun();
        rw.world.tick();
        const leaf::playerweapons& worn = rw.run().CequipData.playerWea;
        EXPECT_FALSE(worn.shields.has_value()) << c.name;
        ASSERT_TRUE(worn.weapons.has_value()) << c.name;
        EXPECT_EQ(worn.weapons->itemName, d.CequipData.playerWea.weapons->itemName);
    }
}

// A companion bird comes back with its skill; with no bird template set, none does.
TEST_F(SaveRestore, BirdsReturnWithTheirSkills) {
    struct Case {
        int32_t red, blue;
        bool templates;
        int reds, blues;
    };
    const Case cases[] = {{3, 2, true, 1, 1},
                          {3, 0, true, 1, 0},
                          {0, 1, true, 0, 1},
                          {0, 0, true, 0, 0},
                          {3, 2, false, 0, 0}};
    for (const Case& c : cases) {
        SaveData d = validRecord();
        d.skills[33].skillLV = c.red;
        d.skills[34].skillLV = c.blue;
        storeRecord(d);
        rw.carry(1);
        rw.world.registerScene("continue", [&](engine::World& w) {
            buildStubRun(w);
            if (c.templates) {
                leaf::PlayerSave& restore =
                    *w.find("3")->findChild("UnitRoot")->get<leaf::PlayerSave>();
                restore.birde_red = stubProp("birde_red");
                restore.birde_blue = stubProp("birde_blue");
            }
            leaf::enterRunScene(w);
        });
        rw.world.loadSceneNow("continue");
        EXPECT_EQ(countNamed(rw.world, "birde_red(Clone)"), c.reds);
        EXPECT_EQ(countNamed(rw.world, "birde_blue(Clone)"), c.blues);
        if (c.reds) {
            EXPECT_EQ(rw.world.find("birde_red(Clone)")->position(),
                      (engine::Vec3{-2.05f, -0.44f, 0}));
        }
        if (c.blues) {
            EXPECT_EQ(rw.world.find("birde_blue(Clone)")->position(),
                      (engine::Vec3{-2.05f, 0.1303836f, 0}));
        }
        EXPECT_EQ(rw.stats().lv, 10);
    }
}

enum class Entry { Bare, NewRun, Continue, ContinueWithoutSave };

struct EntryCase {
    const char* name;
    Entry entry;
    float timeScale;  // after the scene is built from a paused world
    bool talentDraw;  // the talent draw page still shown
    int32_t LvNumber;
    int32_t carriedNumber;
};

class SceneEntry : public SaveRestore, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SceneEntry, ChoosesBetweenBareNewAndContinuedRun) {
    const EntryCase& c = GetParam();
    if (c.entry == Entry::Continue) storeRecord(validRecord());
    leaf::save* carried = nullptr;
    if (c.entry != Entry::Bare) carried = &rw.carry(c.entry == Entry::NewRun ? 0 : 1);
    rw.world.setTimeScale(0);
    rw.load();
    EXPECT_EQ(rw.world.time().timeScale, c.timeScale);
    EXPECT_EQ(rw.restore().tianfu->activeSelf(), c.talentDraw);
    EXPECT_EQ(rw.restore().next->activeSelf(), !c.talentDraw);
    EXPECT_EQ(rw.run().LvNumber, c.LvNumber);
    EXPECT_EQ(rw.run().CequipData.Warehouse.size(), 2000u);
    EXPECT_EQ(rw.run().windsshowinfos.size(), 100u);
    if (carried) {
        EXPECT_EQ(carried->number, c.carriedNumber);
    }
    if (!c.talentDraw) {
        EXPECT_TRUE(rw.restore().Lv->activeSelf());
        EXPECT_EQ(rw.restore().Lv->get<engine::UiText>()->text, "中转关卡");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SceneEntry,
                         ::testing::Values(EntryCase{"bare", Entry::Bare, 1, true, 0, 0},
                                           EntryCase{"new", Entry::NewRun, 0, true, 0, 0},
                                           EntryCase{"continue", Entry::Continue, 0, false, 11, 1},
                                           // Nothing to continue: a clean run with the talent draw.
                                           EntryCase{"nothing", Entry::ContinueWithoutSave, 0, true,
                                                     0, 0}),
                         leafroad_test::CaseName());

// Only a run entered without the hub clears the warehouse page the run save names, through the
// page's own reset: the run save knows the page by its reset alone.
TEST_F(SaveRestore, ABareRunClearsTheWarehousePagesCardCount) {
    constexpr int32_t kFilledBefore = 7;
    rw.world.registerScene("entry", [](engine::World& w) {
        buildStubRun(w);
        engine::GameObject& page = w.create("equipment");
        page.add<leaf::equipmentcontrol>().itemnumber = kFilledBefore;
        w.find("3")->findChild("UnitRoot")->get<leaf::PlayerSave>()->equipment = page.handle();
        leaf::enterRunScene(w);
    });
    const auto filledAfterEntry = [this] {
        rw.world.loadSceneNow("entry");
        return rw.world.findComponent<leaf::equipmentcontrol>("equipment")->itemnumber;
    };
    EXPECT_EQ(filledAfterEntry(), 0) << "bare run";
    rw.carry(0);
    EXPECT_EQ(filledAfterEntry(), kFilledBefore) << "new run from the hub";
}

TEST_F(SaveRestore, TheHubOffersToContinueOnlyPastTheFirstLevel) {
    engine::Log& log = rw.world.log();
    EXPECT_FALSE(leaf::PlayerSave::continuable(*rw.store, log));
    for (int32_t lv : {1, 2, 57}) {
        SaveData d = validRecord();
        d.player.lv = lv;
        storeRecord(d);
        EXPECT_EQ(leaf::PlayerSave::continuable(*rw.store, log), lv > 1) << lv;
    }
}

// The stored run holds the filled entries of each list and the counters of the owned kill tools;
// the older form, which stored every empty entry, restores to the same run.
TEST_F(SaveRestore, OnlyFilledEntriesAreStoredAndTheFullerOlderFormReadsAlike) {
    leaf::allequipData& inv = rw.run().CequipData;
    inv = leaf::makeEquipData();
    for (int i = 0; i < 3; ++i) inv.Warehouse[i] = samplePiece(i, leaf::Weaponstype::Weapons);
    inv.itemsNumber = 3;
    inv.Weaphouse[0] = inv.Warehouse[0];
    inv.WeapitemsNumber = 1;
    rw.run().LvNumber = 11;
    rw.stats().lv = 10;
    rw.stats().killtoolsNumber = 2;
    rw.stats().killNumber.assign(leaf::kKillCounterCapacity, 0);
    rw.stats().killNumber[1] = 42;
    const leaf::allequipData inventory = inv;
    const leaf::playerParameter stats = rw.stats();
    ASSERT_TRUE(rw.restore().Save());
    const std::string compact = *rw.store->getString(leaf::prefkey::PlayData);

    const auto stored = engine::json::fromJson<SaveData>(compact, "PlayData");
    EXPECT_EQ(stored.CequipData.Warehouse.size(), 3u);
    EXPECT_EQ(stored.CequipData.Weaphouse.size(), 1u);
    EXPECT_TRUE(stored.CequipData.Cuffhouse.empty());
    EXPECT_EQ(stored.player.killNumber, (std::vector<int32_t>{0, 42}));

    SaveData older = stored;
    older.CequipData = inventory;
    older.player = stats;
    const std::string full = engine::json::toJson(older);
    ASSERT_GT(full.size(), 10 * compact.size());

    for (const std::string* text : {&compact, &full}) {
        rw.store->setString(leaf::prefkey::PlayData, *text);
        continueRun();
        EXPECT_EQ(rw.run().CequipData, inventory);
        EXPECT_EQ(rw.stats().killNumber, stats.killNumber);
        EXPECT_EQ(rw.run().LvNumber, 11);
    }
}

TEST_F(SaveRestore, SavingFlushesTheStore) {
    const int before = rw.store->commits();
    ASSERT_TRUE(rw.restore().Save());
    EXPECT_EQ(rw.store->commits(), before + 1);
    EXPECT_FALSE(rw.store->dirty());
}

}  // namespace
}  // namespace leafroad_test
