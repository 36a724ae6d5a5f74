// The skin rules on a small world: the eleven redemption rules in order with their messages and
// markers, the shard exchange, skin 3 from "maxlv", choosing a skin (outfit and bonuses), paging,
// hostile stored values, and the checks of the code configuration.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/data/wallet.h"
#include "game/home/FirstPageControl.h"
#include "game/home/redemption.h"
#include "game/home/skinDHcontrol.h"
#include "game/home/skins.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;

// Expected replies for the two refusals. kWrong answers a text that meets no rule, the empty text
// included, and the redemption table also uses it to tell whether the dialog should still be open.
// kUsed answers a text that does meet a rule whose marker or skin is already set.
constexpr const char* kWrong = "兑换码错误";
constexpr const char* kUsed = "此兑换码已使用";

// One code a rule, in rule order; rules 3, 8, 9 and 10 keep markers of their own.
leaf::RedemptionConfig codes() {
    leaf::RedemptionConfig c;
    // The position in this list is the rule number less one, so reordering the entries changes
    // which reward a text earns. Rules 4 to 7 have no marker here because they are marked under
    // their own text, and the skin codes S2, S1 and S6 rely on the skin's ownership instead.
    c.codes = {{"S2", {}},   {"S1", {}},   {"G1000", "m.g1000"}, {"THANKS", {}}, {"HELLO", {}},
               {"ROAD", {}}, {"GIFT", {}}, {"CAT", "m.cat"},     {"D1", "m.d1"}, {"D2", "m.d2"},
               {"S6", {}}};
    return c;
}

// A hub, the skin page, the shard exchange, a hero and six cards, models and locks, wired by hand.
// GoogleTest builds a new fixture for each test, so nothing carries over between tests, but the
// cases looped over inside one test share this world and must undo what they need undone.
class Skins : public ::testing::Test, public SmallWorld {
public:
    Skins() {
        carried = &world.create("save").add<leaf::save>();
        engine::GameObject& canvas = world.create(std::string(leaf::scenepath::kHubControl));
        hub = &canvas.add<leaf::FirstPageControl>();
        hub->nextgamebutton = world.create("nextgamebutton", &canvas).handle();

        engine::GameObject& pageObj = world.create("skins");
        page = &pageObj.add<leaf::skins>();
        page->codes = codes();
        page->player = unit("hero", "hero").gameObject().handle();
        // Skins are numbered from 1 while the page's arrays start at 0, so skin 5 has its lock at
        // SkinLock[4] and skin 3 at SkinLock[2], the indexes the later tests use.
        for (int n = 1; n <= key::kSkinCount; ++n) {
            const auto i = static_cast<size_t>(n - 1);
            page->allskins[i] = world.create("card" + std::to_string(n)).handle();
            // Model n gets the tag "k" plus its number. A part named "k5cloth0" on the hero
            // therefore shows that it was copied from model 5.
            page->skinObjs[i] =
                unit("model" + std::to_string(n), "k" + std::to_string(n)).gameObject().handle();
            page->SkinLock[i] = world.create("lock" + std::to_string(n)).handle();
        }
        engine::GameObject& dialog = world.create("redemptionbox");
        page->redemptionbox = dialog.handle();
        engine::GameObject& tips = world.create("tipsbox");
        // Hidden from the start, so a visible tips box later shows that a redemption opened it.
        tips.setActive(false);
        page->tipsbox = tips.handle();
        page->tipstext =
            world.create("text", &tips).add<engine::UiText>().gameObject().ref<engine::UiText>();

        engine::GameObject& exObj = world.create("skinDH");
        exchange = &exObj.add<leaf::skinDHcontrol>();
        exchange->herocontrol = pageObj.handle();
        exchange->HeroStrone =
            world.create("HeroStrone").add<engine::UiText>().gameObject().ref<engine::UiText>();
        exchange->buttonshow =
            world.create("exchange").add<engine::UiText>().gameObject().ref<engine::UiText>();
        world.tick();  // the page finds the hub controller
    }

    // A character whose parts are named after `tag`.
    engine::CharacterUnit& unit(const std::string& name, const std::string& tag) {
        auto& u = world.create(name).add<engine::CharacterUnit>();
        for (int i = 0; i < engine::CharacterUnit::kClothSlots; ++i) {
            u.cloth[i] = tag + "cloth" + std::to_string(i);
            // The green channel tells the owners apart: 0.9 on the hero, 0.5 on a model. Without
            // that difference a copy that took the cloth names and left the tints behind would go
            // unnoticed.
            u.clothColor[i] = {0.1f * static_cast<float>(i), tag == "hero" ? 0.9f : 0.5f, 0, 1};
        }
        for (int i = 0; i < engine::CharacterUnit::kHairSlots; ++i) {
            u.hair[i] = tag + "hair" + std::to_string(i);
            u.hairColor[i] = {0.3f, tag == "hero" ? 0.9f : 0.5f, 0, 1};
        }
        for (int i = 0; i < engine::CharacterUnit::kItemSlots; ++i) {
            u.items[i] = tag + "item" + std::to_string(i);
            u.itemColor[i] = {0.7f, 0.01f * static_cast<float>(i), 1, 1};
        }
        return u;
    }

    // These helpers follow their handles without a null check, so they need the objects the
    // constructor made to be still alive.
    engine::CharacterUnit& hero() { return *page->player.get()->get<engine::CharacterUnit>(); }
    bool tipsShown() { return page->tipsbox.get()->activeSelf(); }
    std::string tip() { return page->tipstext.get()->text; }
    bool dialogOpen() { return page->redemptionbox.get()->activeSelf(); }

    // Emptying the store drops markers and owned skins along with the balance, which makes each
    // code unused again. The tip is cleared and hidden and the dialog reopened, so a case can't
    // pass on what the previous one left on screen. The hero's outfit and the bonuses on the
    // carried save are not reset.
    void reset(int32_t leaves) {
        store->deleteAll();
        store->setInt(key::gold_leaf, leaves);
        page->tipsbox.get()->setActive(false);
        page->tipstext.get()->text.clear();
        page->redemptionbox.get()->setActive(true);
    }

    // Borrowed pointers to components added to the world's objects; the fixture doesn't delete
    // them.
    leaf::save* carried = nullptr;
    leaf::FirstPageControl* hub = nullptr;
    leaf::skins* page = nullptr;
    leaf::skinDHcontrol* exchange = nullptr;
};

// Each text runs against an empty store, and the message, balance, owned skins, markers and dialog
// are all compared, so a rule that pays correctly but also touches something else fails too.
TEST_F(Skins, EachTypedTextMeetsTheFirstRuleItMatches) {
    struct Case {
        const char* typed;
        const char* message;
        int32_t leaves;      // paid
        int32_t skin;        // owned afterwards; 0 for none
        const char* marker;  // set afterwards; nullptr for none
    };
    // Both kinds of matching show up here. "my ROAD trip" pays because ROAD may stand anywhere in
    // the text, while "S2 " fails because S2 must be the whole text. With "CAT GIFT" both codes
    // are contained, but GIFT is rule 7 and CAT rule 8, so 200 leaves are paid and skin 4 stays
    // locked.
    const Case cases[] = {
        {"S2", "成功解锁群友皮肤", 0, 2, nullptr},
        {"S1", "成功解锁龙骑士皮肤", 0, 1, nullptr},
        {"G1000", "恭喜获得1000金叶子", 1000, 0, "m.g1000"},
        {"THANKS", "恭喜获得1000金叶子", 1000, 0, "THANKS"},
        {"HELLO", "恭喜获得500金叶子", 500, 0, "HELLO"},
        {"ROAD", "恭喜获得500金叶子", 500, 0, "ROAD"},
        {"my ROAD trip", "恭喜获得500金叶子", 500, 0, "ROAD"},
        {"GIFT ", "恭喜获得200金叶子", 200, 0, "GIFT"},
        {"xCATx", "成功解锁哈基咪皮肤", 0, 4, "m.cat"},
        {"D1", "恭喜获得100金叶子", 100, 0, "m.d1"},
        {"D2", "恭喜获得100金叶子", 100, 0, "m.d2"},
        {"S6", "成功解锁原谅皮肤", 0, 6, nullptr},
        // An equal-match code takes nothing around it, unless a contained code is in the text.
        {"S2 ", kWrong, 0, 0, nullptr},
        {"G1000 ", kWrong, 0, 0, nullptr},
        {" HELLO", kWrong, 0, 0, nullptr},
        {"s2", kWrong, 0, 0, nullptr},
        {"", kWrong, 0, 0, nullptr},
        {"G1000 ROAD", "恭喜获得500金叶子", 500, 0, "ROAD"},
        // Several rules match: the earliest alone pays.
        {"GIFTROAD", "恭喜获得500金叶子", 500, 0, "ROAD"},
        {"CAT GIFT", "恭喜获得200金叶子", 200, 0, "GIFT"},
    };
    for (const Case& c : cases) {
        // Starting from 50 leaves and not from 0 shows that a reward is added to the balance:
        // HELLO must end at 550, and a wrong code must leave 50.
        reset(50);
        page->redemption(c.typed);
        const std::string name = std::string("\"") + c.typed + "\"";
        EXPECT_TRUE(tipsShown()) << name;
        EXPECT_EQ(tip(), c.message) << name;
        EXPECT_EQ(store->getInt(key::gold_leaf), 50 + c.leaves) << name;
        // The balance is read twice, raw from the store and through the wallet, so the two views
        // have to agree.
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 50 + c.leaves) << name;
        // Comparing two truth values checks both directions: the expected skin is owned and the
        // other five are not. With c.skin at 0 no number matches, so all six must be unowned.
        for (int n = 1; n <= key::kSkinCount; ++n)
            EXPECT_EQ(store->getInt(key::skinUnlocked(n)) == 1, n == c.skin)
                << name << " skin " << n;
        // These are all the markers that codes() can lead to. A marker added there has to be added
        // here as well, or setting it by mistake would go unseen. The null test on c.marker must
        // come first, because a std::string can't be built from a null pointer.
        for (const char* m :
             {"m.g1000", "THANKS", "HELLO", "ROAD", "GIFT", "m.cat", "m.d1", "m.d2"})
            EXPECT_EQ(store->getInt(m) == 1, c.marker && std::string(c.marker) == m)
                << name << " marker " << m;
        // A successful code closes the dialog; a wrong one leaves it open for another try.
        EXPECT_EQ(dialogOpen(), c.message == std::string(kWrong)) << name;
    }
}

TEST_F(Skins, AUsedCodeIsRefusedAndPaysNothing) {
    struct Case {
        const char* name;
        // Runs on the freshly reset fixture, either redeeming the code once or writing the stored
        // value directly. The direct writes show that the refusal rests on the stored value, not
        // on the page remembering an earlier redemption.
        std::function<void(Skins&)> before;  // what makes the code used
        const char* typed;
    };
    const Case cases[] = {
        {"a gold-leaf code twice", [](Skins& t) { t.page->redemption("HELLO"); }, "HELLO"},
        {"a contained code in another text", [](Skins& t) { t.page->redemption("ROAD"); },
         "on the ROAD"},
        {"the skin-4 code twice", [](Skins& t) { t.page->redemption("CAT"); }, "CAT"},
        {"a skin code for an owned skin",
         [](Skins& t) { t.store->setInt(key::skinUnlocked(2), 1); }, "S2"},
        {"a marker set however it came", [](Skins& t) { t.store->setInt("m.d1", 1); }, "D1"},
    };
    for (const Case& c : cases) {
        reset(0);
        c.before(*this);
        // Read after the preparation, because the first use may have paid: HELLO has already
        // brought 500, and the second try must leave exactly that.
        const int32_t leaves = store->getInt(key::gold_leaf);
        // The successful first use closed the dialog. It is reopened so that finding it open
        // afterwards says something about the refusal.
        page->redemptionbox.get()->setActive(true);
        page->redemption(c.typed);
        EXPECT_EQ(tip(), kUsed) << c.name;
        EXPECT_EQ(store->getInt(key::gold_leaf), leaves) << c.name;
        EXPECT_TRUE(dialogOpen()) << c.name;
    }
    // The two hundred-leaf codes are independent of each other.
    reset(0);
    // Each has its own marker, so using one doesn't use up the other: 0 + 100 + 100 leaves 200.
    page->redemption("D1");
    page->redemption("D2");
    EXPECT_EQ(store->getInt(key::gold_leaf), 200);
}

TEST_F(Skins, TheTypedTextNeverReachesTheLog) {
    // One refused text and three accepted ones, so both outcomes are covered. The search is for a
    // plain substring, so a log line that holds "CAT" or "S2" for some unrelated reason fails here
    // too.
    for (const char* typed : {"secret-typed-text", "S2", "my ROAD trip", "CAT"}) {
        page->redemption(typed);
        for (const std::string& line : world.log().captured())
            EXPECT_EQ(line.find(typed), std::string::npos) << line;
    }
}

TEST_F(Skins, TenShardsBuySkinFiveOnce) {
    struct Case {
        const char* name;
        int32_t shards;
        bool owned;
        int32_t left;
        bool ownedAfter;
    };
    // The price is ten shards: 25 leaves 15, nine buys nothing, and 30 stays at 30 when the skin
    // is already owned.
    const Case cases[] = {
        {"exactly ten", 10, false, 0, true},   {"more than ten", 25, false, 15, true},
        {"nine", 9, false, 9, false},          {"a negative count", -40, false, -40, false},
        {"already owned", 30, true, 30, true},
    };
    for (const Case& c : cases) {
        store->deleteAll();
        store->setInt(key::heroskinshards, c.shards);
        if (c.owned) store->setInt(key::skinUnlocked(5), 1);
        // An earlier successful case has hidden this lock. Showing it again means that the check
        // at the end of the loop sees what this case did.
        page->SkinLock[4].get()->setActive(true);
        // An exchange number other than 1 must leave the shards alone, even when there are enough
        // of them. The real purchase follows, and the expected remainder would be wrong if this
        // call had already paid.
        exchange->unlockskin(2);
        EXPECT_EQ(store->getInt(key::heroskinshards), c.shards) << c.name << ": only 1 exchanges";
        exchange->unlockskin(1);
        EXPECT_EQ(store->getInt(key::heroskinshards), c.left) << c.name;
        EXPECT_EQ(store->getInt(key::skinUnlocked(5)) == 1, c.ownedAfter) << c.name;
        // The count and the button text are compared after a tick, which gives the exchange its
        // turn to refresh them from the store.
        world.tick();
        // A damaged negative count shows as none.
        EXPECT_EQ(exchange->HeroStrone.get()->text, std::to_string(std::max(c.left, 0))) << c.name;
        EXPECT_EQ(exchange->buttonshow.get()->text, c.ownedAfter ? "已拥有" : "10碎片兑换")
            << c.name;
        // The case that owned the skin beforehand is left out: nothing was bought, and the lock is
        // visible because the test itself switched it on.
        if (c.ownedAfter && !c.owned) {
            EXPECT_FALSE(page->SkinLock[4].get()->activeSelf()) << c.name;
        }
    }
}

TEST_F(Skins, SkinThreeComesPastLevelHundred) {
    struct Case {
        int32_t maxlv;
        bool owned;
    };
    // 100 and 101 sit on either side of the limit: level 100 doesn't earn the skin, level 101
    // does. The -1 stands for a stored value below any real level.
    for (const Case c : {Case{-1, false}, Case{100, false}, Case{101, true}, Case{5000, true}}) {
        store->deleteAll();
        store->setInt(key::maxlv, c.maxlv);
        // No button is pressed; the tick alone has to notice the level and grant the skin.
        world.tick();
        EXPECT_EQ(store->getInt(key::skinUnlocked(3)) == 1, c.owned) << c.maxlv;
        EXPECT_TRUE(page->SkinLock[2].get()->activeSelf()) << "the lock stays until rebuilt";
    }
    // Relies on the last case, level 5000, having left skin 3 owned. Putting an unowned case last
    // would break this check.
    page->useskin(3);
    EXPECT_EQ(store->getInt(key::skin), 3) << "chosen at once";
}

TEST_F(Skins, ChoosingCopiesTheOutfitAndReplacesTheBonuses) {
    struct Case {
        int32_t skin;
        int32_t attack, def, ref, health;
        bool hair0, hair1, offHand;  // which parts come from the model
    };
    // Skin 1 alone takes hair slot 1 in place of slot 0, and skin 5 alone brings the item in slot
    // 14.
    const Case cases[] = {
        {1, 0, 100, 0, 0, false, true, false},  {2, 1000, 0, 0, 0, true, false, false},
        {3, 0, 0, 100, 0, true, false, false},  {4, 0, 0, 0, 8000, true, false, false},
        {5, 1000, 50, 0, 0, true, false, true}, {6, 0, 0, 200, 0, true, false, false},
    };
    for (int n = 1; n <= key::kSkinCount; ++n) store->setInt(key::skinUnlocked(n), 1);
    world.tick();
    for (const Case& c : cases) {
        // Skin 2 gives 1000 attack, so leftovers show up in the sums: skin 1 must end with 0
        // attack, not 1000, and skin 5 with 1000, not 2000. Choosing skin 2 twice in a row must
        // likewise stay at 1000.
        page->useskin(2);  // the previous skin's bonuses must go
        page->useskin(c.skin);
        const std::string k = "k" + std::to_string(c.skin);
        EXPECT_EQ(store->getInt(key::skin), c.skin);
        EXPECT_EQ(carried->addattack, c.attack) << c.skin;
        EXPECT_EQ(carried->adddef, c.def) << c.skin;
        EXPECT_EQ(carried->addref, c.ref) << c.skin;
        EXPECT_EQ(carried->addhealth, c.health) << c.skin;
        for (int i = 0; i < engine::CharacterUnit::kClothSlots; ++i)
            EXPECT_EQ(hero().cloth[i], k + "cloth" + std::to_string(i)) << c.skin;
        EXPECT_EQ(hero().clothColor[2].g, 0.5f) << c.skin << ": tints come with the cloth";
        EXPECT_EQ(hero().items[15], k + "item15") << c.skin;
        // A part the skin doesn't bring must end up empty, not keep its old value. For skin 1 that
        // means hair slot 0 is "", neither the hero's own part nor "k2hair0" from the skin worn
        // just before.
        EXPECT_EQ(hero().hair[0], c.hair0 ? k + "hair0" : "") << c.skin;
        EXPECT_EQ(hero().hair[1], c.hair1 ? k + "hair1" : "") << c.skin;
        EXPECT_EQ(hero().items[14], c.offHand ? k + "item14" : "") << c.skin;
    }
}

TEST_F(Skins, UnownedOrUnknownSkinsChangeNothing) {
    store->setInt(key::skinUnlocked(2), 1);
    world.tick();
    page->useskin(2);
    // Skin 4 exists but isn't owned; the others lie outside 1 to 6. The very large number would
    // reach far past the six-element arrays if it were used as an index.
    for (int32_t n : {4, 0, 7, -1, 1 << 30}) {
        page->useskin(n);
        EXPECT_EQ(store->getInt(key::skin), 2) << n;
        EXPECT_EQ(carried->addattack, 1000) << n;
        EXPECT_EQ(hero().cloth[0], "k2cloth0") << n;
        // Since 4 is a valid skin number, 0 is passed in its place, so unlockskins sees nothing
        // but numbers that name no skin. The loop below then expects skin 2 to be the one owned
        // skin.
        page->unlockskins(n == 4 ? 0 : n);
    }
    for (int n = 1; n <= key::kSkinCount; ++n)
        EXPECT_EQ(store->getInt(key::skinUnlocked(n)) == 1, n == 2) << n;
}

TEST_F(Skins, PagesOfThreeWrap) {
    struct Step {
        int32_t press;
        int32_t page;
    };
    // The steps build on each other. Six cards make pages 0 and 1; press 2 goes forward and wraps
    // from 1 to 0, press 1 goes back and wraps from 0 to 1, and 0 and 5 leave the page as it is.
    // The order therefore matters.
    for (const Step s : {Step{0, 0}, Step{2, 1}, Step{2, 0}, Step{1, 1}, Step{5, 1}, Step{1, 0}}) {
        page->chooseSkinpage(s.press);
        for (int i = 0; i < key::kSkinCount; ++i)
            EXPECT_EQ(page->allskins[static_cast<size_t>(i)].get()->activeSelf(), i / 3 == s.page)
                << "press " << s.press << " card " << i + 1;
    }
}

// Values no rule writes: the page builds, chooses and exchanges without crashing or paying.
TEST_F(Skins, HostileStoredValuesNeitherCrashNorPay) {
    struct Case {
        const char* name;
        std::function<void(engine::MemoryStore&)> damage;
    };
    // A value is damaged either by a number out of range or by text under a key that is read as a
    // number. The last case leaves room for 47 more leaves below the 32-bit limit, so the 1000
    // from THANKS would overflow a plain addition.
    const Case cases[] = {
        {"a skin number above six", [](auto& s) { s.setInt(key::skin, 9); }},
        {"a negative skin number", [](auto& s) { s.setInt(key::skin, -3); }},
        {"text under the skin", [](auto& s) { s.setString(key::skin, "dragon"); }},
        {"negative shards", [](auto& s) { s.setInt(key::heroskinshards, -10); }},
        {"text under the shards", [](auto& s) { s.setString(key::heroskinshards, "10"); }},
        {"ownership other than 1", [](auto& s) { s.setInt(key::skinUnlocked(5), 2); }},
        {"text under maxlv", [](auto& s) { s.setString(key::maxlv, "999"); }},
        {"a full balance", [](auto& s) { s.setInt(key::gold_leaf, 2147483600); }},
    };
    for (const Case& c : cases) {
        store->deleteAll();
        c.damage(*store);
        // Read after the damage, so the comparison holds whatever getInt gives for a key that
        // holds text.
        const int32_t shardsBefore = store->getInt(key::heroskinshards);
        // The world has already ticked once in the constructor, with no damage in the store, so
        // the page is started again by hand to build from the damaged values.
        page->start();
        world.tick();
        exchange->unlockskin(1);
        page->useskin(5);
        page->redemption("THANKS");
        EXPECT_EQ(store->getInt(key::heroskinshards), shardsBefore) << c.name << ": nothing paid";
        // A sum that wrapped round would come out negative here.
        EXPECT_GE(store->getInt(key::gold_leaf), 0) << c.name;
        // Ownership means exactly 1, so a stored 2 must not count, and neither that value nor the
        // damaged shards may turn into a real unlock.
        EXPECT_NE(store->getInt(key::skinUnlocked(5)), 1) << c.name;
        EXPECT_NE(store->getInt(key::skinUnlocked(3)), 1) << c.name;
    }
}

class RedemptionFile : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before the caller opens it for reading.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // std::filesystem::remove returns false for a path that doesn't exist, so a test that wrote no
    // file passes through here without an error.
    void TearDown() override { std::filesystem::remove(file); }

    // The test name keeps tests of one run on separate files, and the seed makes a clash between
    // two runs at once unlikely. The "redemption_" prefix is also what the "not JSON" case looks
    // for in the error message.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("redemption_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
};

// The eleven codes of a good file, with `edit` applied to the JSON text of code `at`.
std::string codesText(int at = -1, const std::string& replacement = "") {
    // Indexes 2, 7, 8 and 9 carry a marker because rules 3, 8, 9 and 10 need one.
    const char* entries[] = {R"({"code": "A1"})",
                             R"({"code": "A2"})",
                             R"({"code": "A3", "marker": "x.a3"})",
                             R"({"code": "A4"})",
                             R"({"code": "A5"})",
                             R"({"code": "A6"})",
                             R"({"code": "A7"})",
                             R"({"code": "A8", "marker": "x.a8"})",
                             R"({"code": "A9", "marker": "x.a9"})",
                             R"({"code": "A10", "marker": "x.a10"})",
                             R"({"code": "A11"})"};
    std::string out = R"({"codes": [)";
    // The loop runs to the rule count, so the array above must hold at least that many entries.
    // The default of -1 for `at` equals no index and leaves the file good. A replacement goes in
    // as raw text in place of the whole entry, so it has to bring its own braces.
    for (int i = 0; i < leaf::kRedemptionRules; ++i) {
        if (i) out += ", ";
        out += i == at ? replacement : entries[i];
    }
    return out + "]}";
}

TEST_F(RedemptionFile, AGoodFileReadsInRuleOrder) {
    leaf::RedemptionConfig c = leaf::readRedemptionConfig(write(codesText()));
    ASSERT_EQ(c.codes.size(), 11u);
    EXPECT_EQ(c.codes[3].code, "A4");
    EXPECT_EQ(leaf::redemptionMarker(c, 3), "A4") << "rule 4 is marked under its own text";
    EXPECT_EQ(leaf::redemptionMarker(c, 2), "x.a3");
    EXPECT_EQ(leaf::redemptionMarker(c, 0), "") << "a skin code keeps no marker";
}

TEST_F(RedemptionFile, BadFilesAreRefusedNamingThePlace) {
    struct Case {
        const char* name;
        std::string text;
        const char* where;  // what the message must hold
    };
    // One character over the limit, the shortest code that must be refused.
    std::string tooLong(leaf::kRedemptionMaxChars + 1, 'X');
    std::string tenCodes = codesText();
    // The 17 is the length of the removed text, from the comma to the closing brace: two
    // characters of separator and fifteen of object. It has to change if the last entry does.
    tenCodes.replace(tenCodes.find(R"(, {"code": "A11"})"), 17, "");
    // Places are written as paths with indexes from 0, so codesText(4, ...) damages rule 5 and the
    // message must name /codes/4. When two codes share a marker, the later one is named: x.a9
    // already belongs to index 8, so the error points at index 9.
    const Case cases[] = {
        {"ten codes", tenCodes, "/codes: expected exactly 11 codes, found 10"},
        {"an empty code", codesText(4, R"({"code": ""})"), "/codes/4/code"},
        {"a code too long for the field", codesText(5, R"({"code": ")" + tooLong + "\"}"),
         "/codes/5/code"},
        {"a rule that keeps its marker without one", codesText(2, R"({"code": "A3"})"),
         "/codes/2/marker"},
        {"a marker on a skin code", codesText(0, R"({"code": "A1", "marker": "x"})"),
         "/codes/0/marker"},
        {"a marker that is a stored key of the game",
         codesText(8, R"({"code": "A9", "marker": "gold_leaf"})"), "/codes/8/marker"},
        {"a code-marked code spelled like a stored key", codesText(5, R"({"code": "skin3"})"),
         "/codes/5/code"},
        // A marker on the wheel's pending prize would pay a prize at each start and never stay
        // used; one on the account's profile would overwrite it.
        {"a marker that is the wheel's pending prize",
         codesText(2, R"({"code": "A3", "marker": "wheel_prize"})"), "/codes/2/marker"},
        {"a marker that is the desktop account",
         codesText(7, R"({"code": "A8", "marker": "desktop_account"})"), "/codes/7/marker"},
        {"a code-marked code spelled like the play time",
         codesText(6, R"({"code": "desktop_playtime"})"), "/codes/6/code"},
        {"a marker that is a pet's last skill",
         codesText(9, R"({"code": "A10", "marker": "pet12skill7"})"), "/codes/9/marker"},
        {"two codes on one marker", codesText(9, R"({"code": "A10", "marker": "x.a9"})"),
         "/codes/9/marker: expected a key of its own, found one that already marks"},
        {"a number for a code", codesText(1, R"({"code": 7})"), "/codes/1/code"},
        {"not JSON", "{\"codes\": [", "redemption_"},
    };
    for (const Case& c : cases) {
        try {
            // Reading has to throw. If it returns, the next line records the failure and the loop
            // goes on to the remaining cases; an exception of another type isn't caught here and
            // fails the test.
            leaf::readRedemptionConfig(write(c.text));
            ADD_FAILURE() << c.name << " was read";
        } catch (const engine::DataError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find(c.where), std::string::npos) << c.name << ": " << said;
            // The message may say where the fault is but not quote the value found there. The
            // search includes the quotation marks, so the same letters inside a path or a plain
            // sentence don't count.
            for (const char* secret : {"A9", "x.a9", "gold_leaf", "skin3", "wheel_prize",
                                       "desktop_account", "desktop_playtime", "pet12skill7"})
                EXPECT_EQ(said.find(std::string("\"") + secret + "\""), std::string::npos)
                    << c.name << " repeats a value: " << said;
        }
    }
    try {
        // Points into the existing temporary directory at a name this fixture never writes, so
        // what is missing is the file and not its folder.
        leaf::readRedemptionConfig(file.parent_path() / "no_such_redemption.json");
        ADD_FAILURE() << "a missing file was read";
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }
}

TEST_F(RedemptionFile, TheInstalledCodesAreReadable) {
    // Reads the configuration from the source tree, whose path the build supplies as a macro. The
    // reader applies the same checks that the bad files above fail, so a config that comes back at
    // all has passed them.
    const leaf::RedemptionConfig c = leaf::readRedemptionConfig(
        std::filesystem::path(LEAFROAD_SOURCE_CONFIG) / "redemption.json");
    EXPECT_EQ(c.codes.size(), 11u);
}

}  // namespace
}  // namespace leafroad_test
