// The pet rules on a small world: buying with pet stones, the roll of a granted pet, the score,
// refining and advancing with refine stones, paging the owned pets, the preview, and pages that
// stay whole over hostile stored values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "engine/util/random.h"
#include "game/data/pref_keys.h"
#include "game/home/petDHcontrol.h"
#include "game/home/petPY.h"
#include "game/home/pet_state.h"
#include "game/home/petinfo.h"
#include "game/home/petscontrol.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;

// Refining and advancing show this same text when the refine stones do not reach, so both tests
// compare against it.
constexpr const char* kNoStones = "洗练石不足0.0";

// Twelve records whose bounds differ per pet, each with eight skill icons "s<n>_<k>".
std::shared_ptr<leaf::petinfoTable> catalogue() {
    // Builds the records that the tests calculate with. Pet n sits at index n - 1.
    auto t = std::make_shared<leaf::petinfoTable>();
    for (int n = 1; n <= key::kPetCount; ++n) {
        leaf::CpetInfo c;
        c.icon = "pet_" + std::to_string(n);
        const float f = static_cast<float>(n);
        // The attack bounds run from n to n + 10, so they identify the pet: pet 2 has 2 to 12 and
        // pet 12 has 12 to 22. The other bounds are the same for all pets.
        c.attackPushL = f, c.attackPushH = f + 10;
        c.defPushL = 1, c.defPushH = 5;
        c.bloodPushL = 2, c.bloodPushH = 6;
        c.attackspeedPushL = 0.5f, c.attackspeedPushH = 2.5f;
        for (int k = 0; k < leaf::kPetSkillIcons; ++k)
            c.skills.push_back("s" + std::to_string(n) + "_" + std::to_string(k));
        // Pet 12 alone is rated "SS", so a preview that reads the neighbouring record shows a
        // different rating.
        c.pingfen = n < 12 ? "A" : "SS";
        t->pets.push_back(c);
    }
    return t;
}

// Wires four pages into one world. The catalogue component serves both the grid and the
// cultivation page, and the shop and the cultivation page hold a handle to the grid. The pages
// share the owned pets through the store, so a test can prepare a state with own() and then start
// or tick them.
class Pets : public ::testing::Test, public SmallWorld {
protected:
    Pets() {
        engine::GameObject& infoObj = world.create("petsinfo");
        info = &infoObj.add<leaf::petinfo>();
        info->pets = catalogue();

        engine::GameObject& gridObj = world.create("petcontrol");
        grid = &gridObj.add<leaf::petscontrol>();
        grid->petsinfo = infoObj.handle();
        grid->player = world.create("preview").add<engine::UiImage>().gameObject().handle();
        // The preview begins hidden, so that its appearance can be traced to an accepted pet.
        grid->player.get()->setActive(false);
        for (int n = 1; n <= key::kPetCount; ++n) {
            // Pets are numbered from 1 but the arrays start at 0. The same shift is used wherever
            // a test looks up a card, picture, lock or button.
            const auto i = static_cast<size_t>(n - 1);
            grid->allpets[i] = world.create("card" + std::to_string(n)).handle();
            engine::GameObject& pic = world.create("pic" + std::to_string(n));
            pic.add<engine::SpriteRenderer>().sprite = "drawn_" + std::to_string(n);
            grid->petObjs[i] = pic.handle();
            grid->PetLock[i] = world.create("lock" + std::to_string(n)).handle();
        }

        engine::GameObject& shopObj = world.create("petDH");
        shop = &shopObj.add<leaf::petDHcontrol>();
        // The shop takes the payment and reaches the grid through this handle, where the pet's
        // lock and the granting of pets live.
        shop->petcontrol = gridObj.handle();
        shop->petstrone = label("petstrone");
        for (int n = 1; n <= key::kPetCount; ++n)
            shop->buttonshow[static_cast<size_t>(n - 1)] = label("buy" + std::to_string(n));

        engine::GameObject& pyObj = world.create("petPY");
        py = &pyObj.add<leaf::petPY>();
        py->petsinfo = infoObj.handle();
        py->petcontrol = gridObj.handle();
        py->petimage = world.create("petimage").handle();
        py->petimage.get()->add<engine::UiImage>();
        py->attackpush = label("attackpush"), py->defpush = label("defpush");
        py->bloodpush = label("bloodpush"), py->attackspeedpush = label("attackspeedpush");
        py->LV = label("LV"), py->score = label("score"), py->number = label("number");
        py->xiliang = world.create("xiliang").handle();
        py->jinjie = world.create("jinjie").handle();
        for (auto& image : py->skill)
            image =
                world.create("skill").add<engine::UiImage>().gameObject().ref<engine::UiImage>();
        // The bars need a rectangle component, because the page shows a bonus by scaling it
        // horizontally.
        for (auto& bar : py->petSinfo_list)
            bar = world.create("bar").add<engine::UiRect>().gameObject().handle();
        engine::GameObject& tips = world.create("tipsbox");
        // The message box starts hidden, since the tests take its visibility as the sign that a
        // message was shown.
        tips.setActive(false);
        py->tipsbox = tips.handle();
        py->tips = label("tips", &tips);
        py->xiliastrone = label("xiliastrone");
    }

    engine::Ref<engine::UiText> label(const std::string& name,
                                      engine::GameObject* parent = nullptr) {
        return world.create(name, parent).add<engine::UiText>().gameObject().ref<engine::UiText>();
    }

    std::string text(const engine::Ref<engine::UiText>& l) { return l.get()->text; }
    bool tipsShown() { return py->tipsbox.get()->activeSelf(); }

    // Owns pet n at `grade` with the given rolled bonuses and skills 0 .. skills-1.
    void own(int n, int grade, float attack = 5, int skills = 0) {
        // Writes the store directly and so bypasses price and roll. The defence, blood and attack
        // speed bonuses are fixed at 2, 3 and 1, which the score worked out in the cultivation
        // test depends on.
        store->setInt(key::petOwned(n), 1);
        store->setInt(key::petLV(n), grade);
        store->setFloat(key::attackPush(n), attack);
        store->setFloat(key::defPush(n), 2);
        store->setFloat(key::bloodPush(n), 3);
        store->setFloat(key::attackspeedPush(n), 1);
        for (int k = 0; k < skills; ++k) store->setInt(key::petSkill(n, k), 1);
        // The count is stored apart from the skill keys, so the two have to be written together to
        // form a valid pet.
        store->setInt(key::petSkillNumber(n), skills);
    }

    // Counts the skill keys themselves, so that a test can compare them with the separately stored
    // number.
    int skillKeysSet(int n) {
        int count = 0;
        for (int k = 0; k < leaf::kPetSkillIcons; ++k)
            count += store->getInt(key::petSkill(n, k)) == 1;
        return count;
    }

    leaf::petinfo* info = nullptr;
    leaf::petscontrol* grid = nullptr;
    leaf::petDHcontrol* shop = nullptr;
    leaf::petPY* py = nullptr;
};

TEST_F(Pets, PurchasePaysThePriceOnlyWhenTheStonesReach) {
    struct Case {
        const char* name;
        int32_t stones;
        int32_t pet;
        bool bought;
        int32_t left;
    };
    // The balances sit right at or just below a price, where a wrong comparison would show. Pet 12
    // at five stones leaves 0, and at four stones it is refused with the four intact. The negative
    // balance must also stay as it is.
    const Case cases[] = {
        {"one stone buys pet 1", 1, 1, true, 0},
        {"one stone buys pet 4", 1, 4, true, 0},
        {"one stone is short for pet 5", 1, 5, false, 1},
        {"pet 12 costs five", 5, 12, true, 0},
        {"pet 12 leaves the rest", 7, 12, true, 2},
        {"four stones are short for pet 12", 4, 12, false, 4},
        {"pet 7 costs three", 3, 7, true, 0},
        {"no stones", 0, 1, false, 0},
        {"a negative balance buys nothing", -3, 1, false, -3},
        {"pet 0 is no pet", 5, 0, false, 5},
        {"pet 13 is no pet", 5, 13, false, 5},
    };
    for (const Case& c : cases) {
        store->deleteAll();
        store->setInt(key::pet_strone, c.stones);
        // Calling start again makes the shop read the changed store, which allows one world to
        // serve all the cases.
        shop->start();
        shop->unlockpets(c.pet);
        EXPECT_EQ(store->getInt(key::pet_strone), c.left) << c.name;
        // Pets 0 and 13 have no button or lock, so for them the unchanged balance is the whole
        // check.
        if (c.pet >= 1 && c.pet <= key::kPetCount) {
            EXPECT_EQ(store->getInt(key::petOwned(c.pet)) == 1, c.bought) << c.name;
            EXPECT_EQ(text(shop->buttonshow[static_cast<size_t>(c.pet - 1)]) == "已拥有", c.bought)
                << c.name;
            EXPECT_EQ(grid->PetLock[static_cast<size_t>(c.pet - 1)].get()->activeSelf(), !c.bought)
                << c.name;
        }
        // A purchase hides the pet's lock. It is shown again here so that a later case for the
        // same pet does not pass or fail on an old result.
        for (auto& l : grid->PetLock) l.get()->setActive(true);
    }
}

TEST_F(Pets, TheButtonsShowPricesAndASecondPurchaseChangesNothing) {
    store->setInt(key::pet_strone, 10);
    world.tick();
    // The prices step up with the number: 1 for pets 1 to 4, 2 for 5 and 6, 3 for 7 and 8, 4 for 9
    // to 11 and 5 for pet 12.
    const char* prices[] = {"1石头", "1石头", "1石头", "1石头", "2石头", "2石头",
                            "3石头", "3石头", "4石头", "4石头", "4石头", "5石头"};
    for (int n = 1; n <= key::kPetCount; ++n)
        EXPECT_EQ(text(shop->buttonshow[static_cast<size_t>(n - 1)]), prices[n - 1]) << n;
    shop->unlockpets(5);
    const float rolled = store->getFloat(key::attackPush(5));
    shop->unlockpets(5);
    // Pet 5 costs two, so 10 becomes 8 once. A second payment would leave 6.
    EXPECT_EQ(store->getInt(key::pet_strone), 8);
    EXPECT_EQ(store->getFloat(key::attackPush(5)), rolled) << "the pet is not rolled again";
    world.tick();
    EXPECT_EQ(text(shop->petstrone), "8");
}

TEST_F(Pets, AGrantedPetRollsItsBonusesWithinTheBoundsAndItsSlots) {
    // Pet 6 rolls six slots; its bonuses come at the bounds, both of which may be drawn.
    world.random().scriptFloat({6.0f, 5.0f, 2.0f, 2.5f});
    // One draw per slot, where 1 grants the skill and 2 or 3 misses. The ones stand in places 0, 3
    // and 4, which gives those three skill keys and the count of 3 below.
    world.random().script({1, 2, 3, 1, 1, 3});
    // The grid's method grants the pet without taking stones. The float draws are used in the
    // order attack, defence, blood, attack speed.
    grid->unlockpets(6);
    EXPECT_EQ(store->getInt(key::petOwned(6)), 1);
    EXPECT_EQ(store->getInt(key::petLV(6)), 1);
    EXPECT_FLOAT_EQ(store->getFloat(key::attackPush(6)), 6.0f);
    EXPECT_FLOAT_EQ(store->getFloat(key::defPush(6)), 5.0f);
    EXPECT_FLOAT_EQ(store->getFloat(key::bloodPush(6)), 2.0f);
    EXPECT_FLOAT_EQ(store->getFloat(key::attackspeedPush(6)), 2.5f);
    EXPECT_EQ(store->getInt(key::petSkillNumber(6)), 3);
    for (int k = 0; k < leaf::kPetSkillIcons; ++k)
        EXPECT_EQ(store->getInt(key::petSkill(6, k)), k == 0 || k == 3 || k == 4 ? 1 : 0) << k;
    EXPECT_EQ(world.log().captured().back(), "skillnumber:3");

    // Unscripted, every pet's roll stays inside its record and its slots.
    for (int n = 1; n <= key::kPetCount; ++n) {
        // Pet 6 was granted with the scripted draws above, so it is not rolled again.
        if (n == 6) continue;
        grid->unlockpets(n);
        const leaf::CpetInfo& c = *info->record(n);
        const float a = store->getFloat(key::attackPush(n));
        EXPECT_GE(a, c.attackPushL) << n;
        EXPECT_LE(a, c.attackPushH) << n;
        EXPECT_LE(store->getInt(key::petSkillNumber(n)), leaf::petOffer(n).slots) << n;
        // The stored count must agree with the keys, because the pages could otherwise show a
        // number of skills that the pet does not have.
        EXPECT_EQ(store->getInt(key::petSkillNumber(n)), skillKeysSet(n)) << n;
        // A slot that exists but missed reads as 0. A slot beyond the pet's offer must have no key
        // at all, which is why this asks for the key and not for its value.
        for (int k = leaf::petOffer(n).slots; k < leaf::kPetSkillIcons; ++k)
            EXPECT_FALSE(store->hasKey(key::petSkill(n, k))) << n << " has no slot " << k;
    }
}

TEST_F(Pets, TheScoreCountsBonusesGradesAndSkills) {
    struct Case {
        float attack;
        int32_t grade;
        int32_t skills;
        int64_t score;
    };
    // The other three bonuses are 5 each.
    const Case cases[] = {
        {10.04f, 1, 0, 250},                       // 250.4 rounds down
        {10.04f, 2, 2, 490}, {10.25f, 1, 0, 252},  // 252.5 goes to the even 252
        {10.75f, 1, 0, 258},                       // 257.5 goes to the even 258
        {5, 0, 0, 160},                            // a missing grade counts one below the first
    };
    for (const Case& c : cases) {
        leaf::PetState pet;
        // Each case works out as ten times the sum of the bonuses, plus 40 for each grade above
        // the first, plus 100 per skill. For 10.04 at grade 2 with two skills that is 250.4 + 40 +
        // 200 = 490.4, shown as 490. Grade 0 counts as one step down, so 200 - 40 gives 160.
        pet.rolled = {c.attack, 5, 5, 5};
        pet.grade = c.grade;
        pet.skills = c.skills;
        EXPECT_EQ(leaf::petScore(pet), c.score) << c.attack << " at grade " << c.grade;
    }
}

TEST_F(Pets, TheCultivationPageShowsTheOwnedPetInFull) {
    // The pet is given no skills by the helper, because the test needs a gap: slots 1 and 5 are
    // set by hand, with the count to match.
    own(3, 2, 10.04f, 0);
    store->setInt(key::petSkill(3, 1), 1);
    store->setInt(key::petSkill(3, 5), 1);
    store->setInt(key::petSkillNumber(3), 2);
    world.tick();
    EXPECT_EQ(py->nowpet, 3);
    EXPECT_EQ(text(py->LV), "评级：A");
    EXPECT_EQ(text(py->number), "等阶:2");
    // 10 x (10.04 + 2 + 3 + 1) + 40 + 200
    EXPECT_EQ(text(py->score), "评分:400");
    // Each grade above the first adds one point to a bonus. At grade 2 the rolled 10.04 becomes
    // 11.04 and is shown as 11, and the defence of 2 becomes 3.
    EXPECT_EQ(text(py->attackpush), "11%");
    EXPECT_EQ(text(py->defpush), "3%");
    EXPECT_EQ(py->petimage.get()->get<engine::UiImage>()->sprite, "pet_3");
    // The bar is the effective value over the upper bound raised by the grade: 11 / 14.
    EXPECT_FLOAT_EQ(py->petSinfo_list[0].get()->get<engine::UiRect>()->scaleX, 11.0f / 14.0f);
    // The icons are packed to the front. Skills 1 and 5 fill the first two images, and the unused
    // images are blanked instead of keeping an older sprite.
    EXPECT_EQ(py->skill[0].get()->sprite, "s3_1");
    EXPECT_EQ(py->skill[1].get()->sprite, "s3_5");
    EXPECT_EQ(py->skill[2].get()->sprite, "");
}

TEST_F(Pets, AdvancingCostsTheGradeInStonesWithAFallingChance) {
    struct Case {
        const char* name;
        int32_t grade;
        int32_t stones;
        std::initializer_list<int> draws;
        int32_t newGrade;
        int32_t left;
        const char* tip;  // nullptr: no message
    };
    // A rise from grade g costs g stones and needs g - 1 draws that all come up 1, so grade 1
    // needs no draw. A failure costs the same: grade 2 with two stones ends at 0. Grades below 1
    // are treated as 1, so -7 pays one stone and rises to 2, where using -7 as the price would
    // have added stones.
    const Case cases[] = {
        {"grade 1 always rises, silently", 1, 1, {}, 2, 0, nullptr},
        {"a missing grade counts as the first", 0, 1, {}, 2, 0, nullptr},
        {"grade 2 rises on one good draw", 2, 5, {1}, 3, 3, "进阶成功^.^"},
        {"grade 2 fails on a bad draw", 2, 2, {2}, 2, 0, "进阶失败0.0"},
        {"grade 3 needs two good draws", 3, 3, {1, 1}, 4, 0, "进阶成功^.^"},
        {"grade 3 fails on the second", 3, 3, {1, 2}, 3, 0, "进阶失败0.0"},
        {"too few stones", 3, 2, {}, 3, 2, kNoStones},
        {"a negative grade costs one stone, never pays", -7, 1, {}, 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        store->deleteAll();
        own(1, c.grade);
        store->setInt(key::petinit_strone, c.stones);
        // The store was refilled for this case, so the page has to be started again to take up the
        // pet and its grade.
        py->start();
        // The box and its text keep their state between cases. Without clearing them an earlier
        // message would look like one from this case.
        py->tipsbox.get()->setActive(false);
        py->tips.get()->text.clear();
        world.random().script(c.draws);
        py->uppets();
        EXPECT_EQ(store->getInt(key::petLV(1)), c.newGrade) << c.name;
        EXPECT_EQ(store->getInt(key::petinit_strone), c.left) << c.name;
        // No scripted draw may be left over. This proves that the page drew as often as the grade
        // requires, and that without enough stones it did not draw at all.
        EXPECT_EQ(world.random().scriptedLeft(), 0u) << c.name;
        EXPECT_EQ(tipsShown(), c.tip != nullptr) << c.name;
        if (c.tip) {
            EXPECT_EQ(text(py->tips), c.tip) << c.name;
        }
        // No tick runs in between, so uppets itself has to refresh the page.
        EXPECT_EQ(text(py->number), "等阶:" + std::to_string(c.newGrade)) << c.name;
    }
}

TEST_F(Pets, RefiningRedrawsBonusesAndSkillsAndKeepsTheGrade) {
    // Pet 2 at grade 3 starts with an attack bonus of 4 and five skills, so the redraw has old
    // values to replace and old keys to remove.
    own(2, 3, 4, 5);
    store->setInt(key::petinit_strone, 2);
    world.tick();
    // The first number lies below the attack bound of pet 2 on purpose. Bonuses are clamped after
    // the draw, so 1.5 is stored as 2.
    world.random().scriptFloat({1.5f, 4, 5, 1});
    world.random().script({2, 2, 2, 2, 2, 2, 2, 2});  // every slot misses
    py->updatapets();
    // Refining costs one stone whatever the grade, unlike advancing.
    EXPECT_EQ(store->getInt(key::petinit_strone), 1);
    EXPECT_EQ(store->getInt(key::petLV(2)), 3);
    EXPECT_FLOAT_EQ(store->getFloat(key::attackPush(2)), 2.0f) << "clamped into [2, 12]";
    EXPECT_EQ(store->getInt(key::petSkillNumber(2)), 0);
    EXPECT_EQ(skillKeysSet(2), 0) << "every old skill key is cleared";
    for (const auto& image : py->skill) EXPECT_EQ(image.get()->sprite, "");
    EXPECT_FALSE(tipsShown());

    // With no stones left the second attempt must show the message and leave the rolled values
    // alone.
    store->setInt(key::petinit_strone, 0);
    const float before = store->getFloat(key::attackPush(2));
    py->updatapets();
    EXPECT_TRUE(tipsShown());
    EXPECT_EQ(text(py->tips), kNoStones);
    EXPECT_EQ(store->getFloat(key::attackPush(2)), before);
    EXPECT_EQ(store->getInt(key::petinit_strone), 0);
}

TEST_F(Pets, PagingStepsThroughTheOwnedPetsAndTakesNewOnes) {
    own(4, 1);
    world.tick();
    py->addpage(1);
    EXPECT_EQ(py->nowpet, 4) << "one pet: paging does nothing";
    // Stored as 9 first and 2 second, to show that the order in the list does not come from the
    // order of these calls.
    own(9, 1);
    own(2, 1);
    // The page looks for new pets on each tick and adds them behind those it already lists, so the
    // position of the shown pet stays valid.
    world.tick();  // bought while the page is open: appended in number order
    EXPECT_EQ(py->petsnumber, 3);
    const int32_t forward[] = {2, 9, 4};  // the list is 4, 2, 9
    for (int32_t want : forward) {
        py->addpage(1);
        EXPECT_EQ(py->nowpet, want);
    }
    // An argument of 0 steps backwards and 1 steps forwards. The page is back at pet 4, the first
    // entry, so this step wraps to the end.
    py->addpage(0);
    EXPECT_EQ(py->nowpet, 9) << "backwards from the first is the last";
}

TEST_F(Pets, ThePreviewTakesOnlyOwnedPets) {
    own(7, 1);
    world.tick();
    // Pet 8 is not owned, so the preview stays hidden and no choice is stored.
    grid->usepet(8);
    EXPECT_FALSE(grid->player.get()->activeSelf());
    EXPECT_EQ(store->getInt(key::pet), 0);
    grid->usepet(7);
    EXPECT_TRUE(grid->player.get()->activeSelf());
    EXPECT_EQ(grid->player.get()->get<engine::UiImage>()->sprite, "drawn_7");
    EXPECT_EQ(store->getInt(key::pet), 7);
    EXPECT_EQ(grid->previewed, 7);
    // A refused pet after an accepted one must not clear or replace the preview.
    grid->usepet(8);
    EXPECT_EQ(grid->previewed, 7);
}

TEST_F(Pets, TheGridPagesInGroupsOfFourWrapping) {
    struct Step {
        int32_t press;
        int32_t group;
    };
    // Press 1 goes back a group and press 2 goes forward, both wrapping among three groups: from 0
    // back to 2, then to 1, forward to 2 and on to 0. The last press, 7, is no known button and
    // leaves group 0 showing.
    const Step steps[] = {{0, 0}, {1, 2}, {1, 1}, {2, 2}, {2, 0}, {7, 0}};
    for (const Step& s : steps) {
        grid->choosepetpage(s.press);
        // With four cards to a group, i / 4 gives the group of card i + 1, so cards 5 to 8 form
        // group 1. Checking all twelve also proves that the other groups are hidden.
        for (int i = 0; i < key::kPetCount; ++i)
            EXPECT_EQ(grid->allpets[static_cast<size_t>(i)].get()->activeSelf(),
                      i / leaf::kPetsPerGroup == s.group)
                << "press " << s.press << " card " << i + 1;
    }
}

TEST_F(Pets, TheCataloguePreviewShowsBoundsGradeAndEveryIcon) {
    // These labels and images are used by the catalogue preview, so they are connected here and
    // not in the fixture.
    info->pingfen = label("pingfen");
    info->attackPush = label("a"), info->defPush = label("d");
    info->bloodPush = label("b"), info->attackspeedPush = label("s");
    info->icon = world.create("icon").add<engine::UiImage>().gameObject().ref<engine::UiImage>();
    for (auto& image : info->skill)
        image = world.create("sk").add<engine::UiImage>().gameObject().ref<engine::UiImage>();
    // This method takes an index from 0, unlike record(), which is called with a pet number. Index
    // 11 is pet 12, whose attack bounds are 12 and 22.
    info->ShowPetsInfo(11);
    EXPECT_EQ(text(info->pingfen), "评分:SS");
    EXPECT_EQ(text(info->attackPush), "攻击增幅：12%-22%");
    EXPECT_EQ(text(info->attackspeedPush), "攻速增幅：0.5%-2.5%");
    EXPECT_EQ(info->icon.get()->sprite, "pet_12");
    EXPECT_EQ(info->skill[7].get()->sprite, "s12_7");
    // One past the last record. The preview must keep what it shows and not read beyond the list.
    info->ShowPetsInfo(12);
    EXPECT_EQ(text(info->pingfen), "评分:SS") << "index 12 names no record";
}

// Stored values no rule writes: the pages show something and no balance goes below zero.
TEST_F(Pets, HostileStoredValuesNeitherCrashNorPay) {
    struct Case {
        const char* name;
        std::function<void(engine::MemoryStore&)> damage;
    };
    // Each entry spoils one stored value: a negative balance, a grade at either end of the integer
    // range, text where a number belongs, a float that is not finite, or a count or flag outside
    // its normal values.
    const Case cases[] = {
        {"negative pet stones", [](auto& s) { s.setInt(key::pet_strone, -50); }},
        {"negative refine stones", [](auto& s) { s.setInt(key::petinit_strone, -50); }},
        {"grade 0", [](auto& s) { s.setInt(key::petLV(1), 0); }},
        {"a huge grade",
         [](auto& s) { s.setInt(key::petLV(1), std::numeric_limits<int32_t>::max()); }},
        {"a very negative grade",
         [](auto& s) { s.setInt(key::petLV(1), std::numeric_limits<int32_t>::min()); }},
        {"text under the stones", [](auto& s) { s.setString(key::petinit_strone, "lots"); }},
        {"text under the grade", [](auto& s) { s.setString(key::petLV(1), "max"); }},
        {"a bonus that is not a number",
         [](auto& s) { s.setFloat(key::attackPush(1), std::nanf("")); }},
        {"an infinite bonus",
         [](auto& s) { s.setFloat(key::attackPush(1), std::numeric_limits<float>::infinity()); }},
        {"a huge skill count", [](auto& s) { s.setInt(key::petSkillNumber(1), 1 << 30); }},
        {"ownership other than 1", [](auto& s) { s.setInt(key::petOwned(2), 7); }},
    };
    for (const Case& c : cases) {
        store->deleteAll();
        // Each case starts from a valid pet with enough stones for the calls below. Advancing from
        // grade 2 costs two of the three, refining takes the last one, and pet 3 costs the single
        // pet stone.
        own(1, 2);
        store->setInt(key::petinit_strone, 3);
        store->setInt(key::pet_strone, 1);
        // The damage is done after the valid values are written and before the pages start, so it
        // overwrites them and is what start reads.
        c.damage(*store);
        // The balances are read back through getInt, so when text lies under a key the comparison
        // uses the number that this call returns for it.
        const int32_t refineBefore = store->getInt(key::petinit_strone);
        const int32_t petBefore = store->getInt(key::pet_strone);
        py->start();
        shop->start();
        world.tick();
        // The draws are not scripted here, so the checks below have to hold whether the advance
        // succeeds or fails.
        py->uppets();
        py->updatapets();
        shop->unlockpets(3);
        py->addpage(1);
        // A balance already below zero is left as it is; any other stays at zero or more.
        EXPECT_GE(store->getInt(key::petinit_strone), std::min(refineBefore, 0)) << c.name;
        // For a normal balance the minimum is 0. For -50 it is -50, and the equality checks below
        // then demand that the value has not moved in either direction.
        EXPECT_GE(store->getInt(key::pet_strone), std::min(petBefore, 0)) << c.name;
        if (refineBefore < 0) {
            EXPECT_EQ(store->getInt(key::petinit_strone), refineBefore) << c.name;
        }
        if (petBefore < 0) {
            EXPECT_EQ(store->getInt(key::pet_strone), petBefore) << c.name;
        }
        // Holds even for the most negative stored grade, because the page replaces it when the pet
        // advances.
        EXPECT_GE(store->getInt(key::petLV(1)), 0) << c.name;
        EXPECT_FALSE(text(py->score).empty()) << c.name;
        // The label is formatted from a stored float, so a value that is not finite would appear
        // in the text as one of these words.
        EXPECT_EQ(text(py->attackpush).find("nan"), std::string::npos) << c.name;
        EXPECT_EQ(text(py->attackpush).find("inf"), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace leafroad_test
