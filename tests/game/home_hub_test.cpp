// The hub controller: what a new run and a continued run put into the carry-over "save" and the
// store, when the continue button shows, the pet choice and the balance label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/json/writer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/data/wallet.h"
#include "game/home/FirstPageControl.h"
#include "game/home/petscontrol.h"
#include "game/run/PlayerSave.h"
#include "tests/game/run_world.h"

namespace leafroad_test {
namespace {

using leaf::prefkey::skin;
using leaf::prefkey::trouble;

// Red and green are enough to tell tints apart: the test characters carry their own number in red
// and the slot in green. As text, a tint can be compared by the same code as a picture name.
std::string tint(engine::Color c) {
    return std::to_string(c.r) + "/" + std::to_string(c.g);
}

// One outfit field of "save" and the part of a character it is taken from.
struct OutfitField {
    // Both readers return text, so one loop can compare pictures and tints.
    const char* name;
    std::function<std::string(const leaf::save&)> carried;
    std::function<std::string(const engine::CharacterUnit&)> model;
};

// The order matters: the expected strings in the tests have one letter per row, matched by
// position. A row added in the middle shifts the meaning of all the letters after it.
const OutfitField kFields[] = {
    {"cloth0", [](auto& s) { return s.player_clothList0; }, [](auto& u) { return u.cloth[0]; }},
    {"cloth1", [](auto& s) { return s.player_clothList1; }, [](auto& u) { return u.cloth[1]; }},
    {"cloth2", [](auto& s) { return s.player_clothList2; }, [](auto& u) { return u.cloth[2]; }},
    {"cloth0clo", [](auto& s) { return tint(s.player_clothList0clo); },
     [](auto& u) { return tint(u.clothColor[0]); }},
    {"cloth1clo", [](auto& s) { return tint(s.player_clothList1clo); },
     [](auto& u) { return tint(u.clothColor[1]); }},
    {"cloth2clo", [](auto& s) { return tint(s.player_clothList2clo); },
     [](auto& u) { return tint(u.clothColor[2]); }},
    {"item11", [](auto& s) { return s.player_itemList11; }, [](auto& u) { return u.items[11]; }},
    {"hair1", [](auto& s) { return s.player_hairList1; }, [](auto& u) { return u.hair[1]; }},
    {"hair0", [](auto& s) { return s.player_hairList0; }, [](auto& u) { return u.hair[0]; }},
    {"hair0clo", [](auto& s) { return tint(s.player_hairList0clo); },
     [](auto& u) { return tint(u.hairColor[0]); }},
    {"item15", [](auto& s) { return s.player_itemList15; }, [](auto& u) { return u.items[15]; }},
    {"item14", [](auto& s) { return s.player_itemList14; }, [](auto& u) { return u.items[14]; }},
    {"item14clo", [](auto& s) { return tint(s.player_itemList14clo); },
     [](auto& u) { return tint(u.itemColor[14]); }},
};

// What each field of "save" should hold, one letter per field of kFields: M the model's part,
// C cleared, O the value it held before.
void expectOutfit(const leaf::save& s, const engine::CharacterUnit& model, const leaf::save& old,
                  const std::string& expected) {
    // Catches a string that no longer fits the table. The assertion leaves only this helper, so
    // the calling test goes on.
    ASSERT_EQ(expected.size(), std::size(kFields));
    for (size_t i = 0; i < expected.size(); ++i) {
        const OutfitField& f = kFields[i];
        // A letter other than M or C is read as O. C expects an empty string, so it suits picture
        // names only, as a tint always gives some text. "MMMMMMOMOOMCO", for example, takes six
        // cloth fields, keeps item11, takes hair1, keeps hair0 and its tint, takes item15, clears
        // item14 and keeps its tint.
        const std::string want = expected[i] == 'M'   ? f.model(model)
                                 : expected[i] == 'C' ? std::string()
                                                      : f.carried(old);
        EXPECT_EQ(f.carried(s), want) << f.name;
    }
}

class Hub : public ::testing::Test {
protected:
    Hub() {
        world.setStore(store);
        // Capturing has to be on before the hub runs, as the last test looks for a line in the
        // log.
        world.log().setCapture(true);
        // Simple scenes under the names the game loads, so starting a run can change the scene
        // without building the real one.
        for (const char* scene : {"playscence", "homepage"})
            world.registerScene(scene, [](engine::World& w) { w.create("scenery"); });
        wearOld(world.create("save").add<leaf::save>());
        world.tick();  // kept across loads from here
        // The same outfit as the one in the world, kept as the reference for the letter O.
        wearOld(before);
    }

    // The outfit "save" holds before the hub changes it.
    static void wearOld(leaf::save& s) {
        s.player_clothList0 = s.player_clothList1 = s.player_clothList2 = "old";
        s.player_itemList11 = s.player_itemList15 = s.player_itemList14 = "old";
        s.player_hairList0 = s.player_hairList1 = "old";
        // A red of 0.5 can't be mistaken for a model's, which stays between 0 and 0.06.
        s.player_clothList0clo = s.player_clothList1clo =
            s.player_clothList2clo = {0.5f, 0.5f, 0.5f, 1};
        s.player_hairList0clo = {0.5f, 0.5f, 0.5f, 1};
        s.player_itemList14clo = {0.5f, 0.5f, 0.5f, 1};
    }

    // A character whose every part and tint is its own, told apart by `id`.
    engine::ObjectHandle character(int id) {
        engine::GameObject& obj = world.create("model" + std::to_string(id));
        auto& u = obj.add<engine::CharacterUnit>();
        const std::string tag = "m" + std::to_string(id) + "_";
        // Character 4, for example, has red 0.04 and pictures such as m4_cloth0, so a part taken
        // from the wrong model shows up in the failure text.
        const float r = 0.01f * static_cast<float>(id);
        for (int i = 0; i < engine::CharacterUnit::kClothSlots; ++i) {
            u.cloth[i] = tag + "cloth" + std::to_string(i);
            u.clothColor[i] = {r, 0.1f * static_cast<float>(i), 0, 1};
        }
        for (int i = 0; i < engine::CharacterUnit::kHairSlots; ++i) {
            u.hair[i] = tag + "hair" + std::to_string(i);
            u.hairColor[i] = {r, 0.2f + 0.1f * static_cast<float>(i), 0, 1};
        }
        for (int i = 0; i < engine::CharacterUnit::kItemSlots; ++i) {
            u.items[i] = tag + "item" + std::to_string(i);
            u.itemColor[i] = {r, 0.01f * static_cast<float>(i), 1, 1};
        }
        return obj.handle();
    }

    // Builds only the parts of the hub the tests need. Callers tick the world before they look at
    // the continue button, because that is when the hub judges it.
    leaf::FirstPageControl& buildHub() {
        engine::GameObject& canvas = world.create(std::string(leaf::scenepath::kHubControl));
        auto& hub = canvas.add<leaf::FirstPageControl>();
        engine::GameObject& button = world.create("nextgamebutton", &canvas);
        // Starts hidden, so a test that finds it shown knows that the hub turned it on.
        button.setActive(false);
        hub.nextgamebutton = button.handle();
        // Character 0 is the outfit shown in the hub. The skin models are characters 1 and up,
        // with skin s at index s - 1.
        hub.POBJ = character(0);
        for (int s = 1; s <= leaf::prefkey::kSkinCount; ++s)
            hub.skins[static_cast<size_t>(s - 1)] = character(s);
        return hub;
    }

    void storeRun(int32_t lv) {
        leaf::SaveData d;
        // LvNumber is stored one above player.lv. In the level 1 case it is therefore 2, and the
        // continue button must still stay hidden.
        d.LvNumber = lv + 1;
        d.player.lv = lv;
        d.CequipData = leaf::makeEquipData();
        d.skills = stubSkills();
        store->setString(leaf::prefkey::PlayData, engine::json::toJson(d));
    }

    // Dereferences without a test, so the handle has to name a living object with a CharacterUnit.
    const engine::CharacterUnit& outfit(engine::ObjectHandle h) {
        return *h->get<engine::CharacterUnit>();
    }
    leaf::save& carried() { return *leaf::save::GameManagerInstance(world); }

    // Shared with the world, so a test can change or read stored values directly, behind the hub's
    // back.
    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    engine::World world;
    leaf::save before;  // never in the world: only its outfit is read
};

TEST_F(Hub, ANewRunWearsTheShownOutfitAndStoresTheDifficulty) {
    struct Case {
        const char* name;
        int32_t chosen;  // 0: the difficulty buttons are left alone
        std::optional<int32_t> storedSkin;
        int32_t trouble, skin;
    };
    // An untouched difficulty is stored as 1, and a missing or negative skin becomes 0, while a
    // stored skin of 4 stays 4.
    const Case cases[] = {
        {"untouched", 0, std::nullopt, 1, 0},
        {"hard", 3, std::nullopt, 3, 0},
        {"normal, negative skin", 2, -2, 2, 0},
        {"skin kept", 1, 4, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->deleteAll();
        if (c.storedSkin) store->setInt(skin, *c.storedSkin);
        // A pet left in the store from earlier must not join a new run; only one picked in this
        // session does.
        store->setInt(leaf::prefkey::savepetsnumber, 5);
        // The value a continued run leaves behind, so the 0 expected below has to come from
        // startnewgame.
        carried().number = 1;
        leaf::FirstPageControl& hub = buildHub();
        world.tick();
        if (c.chosen) hub.setTrobule(c.chosen);
        const int commits = store->commits();
        hub.startnewgame();

        EXPECT_EQ(carried().number, 0);
        EXPECT_EQ(carried().startgame, 1);
        EXPECT_EQ(carried().petsnumber, 0) << "no pet was picked in this session";
        // All 13 fields come from the shown character, even in the case where skin 4 is stored.
        expectOutfit(carried(), outfit(hub.POBJ), before, "MMMMMMMMMMMMM");
        EXPECT_EQ(store->getInt(trouble), c.trouble);
        // getInt gives 0 for a missing key too, so the key's presence is checked separately.
        EXPECT_TRUE(store->hasKey(skin));
        EXPECT_EQ(store->getInt(skin), c.skin);
        EXPECT_GT(store->commits(), commits) << "the difficulty reaches the disk";
        // The scene change is looked at after a tick, so the carried values above are read while
        // the hub's objects still exist.
        world.tick();
        EXPECT_EQ(world.sceneName(), "playscence");
        wearOld(carried());  // the next case starts from the same outfit
    }
}

TEST_F(Hub, ContinuingTakesTheSkinModelsOutfitAndTheStoredPet) {
    struct Case {
        std::optional<int32_t> skin;
        const char* outfit;  // see expectOutfit
    };
    // A missing skin, 0 and 7 name no model and leave the outfit alone. Skin 1 takes hair1 and
    // leaves hair0, while 2, 4, 5 and 6 clear hair1 and take hair0 with its tint. Of these skins
    // only 5 takes item14 and its tint; the others clear the picture and leave the tint.
    const Case cases[] = {
        {std::nullopt, "OOOOOOOOOOOOO"},
        {0, "OOOOOOOOOOOOO"},
        {1, "MMMMMMOMOOMCO"},
        {2, "MMMMMMOCMMMCO"},
        {4, "MMMMMMOCMMMCO"},
        {5, "MMMMMMOCMMMMM"},
        {6, "MMMMMMOCMMMCO"},
        {7, "OOOOOOOOOOOOO"},
    };
    for (const Case& c : cases) {
        const int32_t s = c.skin.value_or(0);
        SCOPED_TRACE("skin " + std::to_string(s));
        store->deleteAll();
        if (c.skin) store->setInt(skin, s);
        store->setInt(trouble, 3);
        store->setInt(leaf::prefkey::savepetsnumber, 7);
        storeRun(10);
        leaf::FirstPageControl& hub = buildHub();
        world.tick();
        // Picks another difficulty on purpose: continuing must not write it over the stored 3.
        hub.setTrobule(1);
        hub.nextgame();

        EXPECT_EQ(carried().number, 1);
        EXPECT_EQ(carried().startgame, 1);
        EXPECT_EQ(carried().petsnumber, 7);
        // For skins without a model this falls back to the shown character, which goes unused
        // there since their strings hold only O.
        const engine::ObjectHandle model =
            s >= 1 && s <= 6 ? hub.skins[static_cast<size_t>(s - 1)] : hub.POBJ;
        expectOutfit(carried(), outfit(model), before, c.outfit);
        EXPECT_EQ(store->getInt(trouble), 3) << "a continued run keeps its difficulty";
        world.tick();
        EXPECT_EQ(world.sceneName(), "playscence");
        wearOld(carried());
    }
}

TEST_F(Hub, ContinuingWithAStoredPetNumberThatNamesNoPetTakesNone) {
    // Zero, one past the last pet, a negative and a huge number. Used as an index into the pets,
    // each would fall outside the list.
    for (int32_t stored : {0, 13, -4, 1 << 30}) {
        store->deleteAll();
        store->setInt(leaf::prefkey::savepetsnumber, stored);
        storeRun(10);
        leaf::FirstPageControl& hub = buildHub();
        world.tick();
        hub.nextgame();
        EXPECT_EQ(carried().petsnumber, 0) << stored;
        world.tick();
    }
}

TEST_F(Hub, TheContinueButtonShowsOnlyForAReadableRunPastTheFirstLevel) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool shown;
    };
    // The truncated save names level 5, high enough for the button, so only the broken text can
    // hide it. "[]" is valid JSON but not a record.
    const Case cases[] = {
        {"no run save", [] {}, false},
        {"level 1", [this] { storeRun(1); }, false},
        {"level 2", [this] { storeRun(2); }, true},
        {"truncated",
         [this] { store->setString(leaf::prefkey::PlayData, R"({"player": {"lv": 5)"); }, false},
        {"not a record", [this] { store->setString(leaf::prefkey::PlayData, "[]"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->deleteAll();
        c.prepare();
        leaf::FirstPageControl& hub = buildHub();
        world.tick();
        EXPECT_EQ(hub.nextgamebutton->activeSelf(), c.shown);
        // No scene is loaded in this test to clear the hub away, so it is destroyed by hand.
        // Without this, the next case would build a second hub under the same name.
        world.destroy(hub.gameObject());
        world.tick();
    }
}

TEST_F(Hub, ARunEndedSinceTheHubOpenedHidesTheButtonAgain) {
    storeRun(12);
    leaf::FirstPageControl& hub = buildHub();
    world.tick();
    ASSERT_TRUE(hub.nextgamebutton->activeSelf());
    // Removes the save behind the hub's back. judgenextgame must look in the store again and also
    // hide a button that is already shown.
    store->deleteKey(leaf::prefkey::PlayData);
    hub.judgenextgame();
    EXPECT_FALSE(hub.nextgamebutton->activeSelf());
}

TEST_F(Hub, ThePetTakenIntoRunsIsCarriedAndStored) {
    leaf::FirstPageControl& hub = buildHub();
    // The pets page holds each pet's picture; the carried one is the page's, whatever it is.
    engine::GameObject& page = world.create("petscontrol");
    auto& pets = page.add<leaf::petscontrol>();
    for (int n = 1; n <= leaf::prefkey::kPetCount; ++n) {
        engine::GameObject& picture = world.create("pet" + std::to_string(n), &page);
        picture.add<engine::SpriteRenderer>().sprite = "drawn_" + std::to_string(n);
        // Pet n sits at index n - 1, so choosepets(3) has to take the picture drawn_3.
        pets.petObjs[static_cast<size_t>(n - 1)] = picture.handle();
    }
    hub.petscontrol = page.handle();
    world.tick();
    hub.choosepets(3);
    EXPECT_EQ(carried().petsnumber, 3);
    EXPECT_EQ(carried().petsSprite, "drawn_3");
    EXPECT_EQ(store->getInt(leaf::prefkey::savepetsnumber), 3);
    // A number outside the pets must be ignored completely: both the carried and the stored pet
    // stay at 3, and neither is reset to 0.
    for (int32_t hostile : {0, 13, -1}) {
        hub.choosepets(hostile);
        EXPECT_EQ(carried().petsnumber, 3) << hostile << " names no pet";
        EXPECT_EQ(store->getInt(leaf::prefkey::savepetsnumber), 3) << hostile;
    }
    hub.startnewgame();
    EXPECT_EQ(carried().petsnumber, 3) << "a new run takes the pet picked in this session";
}

TEST_F(Hub, TheLabelFollowsTheBalance) {
    store->setInt(leaf::prefkey::gold_leaf, 1250);
    leaf::FirstPageControl& hub = buildHub();
    engine::GameObject& label = world.create("gold_leaf", &hub.gameObject());
    hub.gold_leaf = label.add<engine::UiText>().gameObject().ref<engine::UiText>();
    world.tick();
    world.tick();
    EXPECT_EQ(label.get<engine::UiText>()->text, "1250");
    // Changes only the store and doesn't tell the hub, so the label can reach 1000 only if the hub
    // looks at the balance again on a later tick.
    ASSERT_TRUE(leaf::spend(*store, leaf::Currency::GoldLeaves, 250));  // a hub page spends
    world.tick();
    EXPECT_EQ(label.get<engine::UiText>()->text, "1000");
    EXPECT_TRUE(world.log().contains("gold_leafNumber:1250"));
}

}  // namespace
}  // namespace leafroad_test
