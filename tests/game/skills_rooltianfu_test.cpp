// The run talent draw: three different offers from the run's generator, and the pick that sets
// the talent's rule and starts the first level.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <string>

#include "game/skills/rooltianfu.h"
#include "tests/game/run_world.h"

namespace leafroad_test {
namespace {

// The small run scene with the draw on a page "tianfu", whose offers, chosen-talent corner and
// offer box are plain labels and images.
class TalentWorld {
public:
    TalentWorld() {
        // The scene has to be loaded first, because the lookup of "Main Camera" below is
        // dereferenced without a check.
        rw.load();
        engine::World& w = rw.world;
        engine::GameObject& page = w.create("tianfu");
        draw = &page.add<leaf::rooltianfu>();
        draw->gamecont = w.find("Main Camera")->handle();
        draw->Talentbox = w.create("Talentbox", &page).handle();
        // Looping over the addresses of the fields lets one body fill them, and each field gets an
        // object of its own. A check on one icon or text therefore cannot pass because of what was
        // written to another.
        for (auto* icon :
             {&draw->skill1_icon, &draw->skill2_icon, &draw->skill3_icon, &draw->TalentIcons})
            *icon =
                w.create("icon", &page).add<engine::UiImage>().gameObject().ref<engine::UiImage>();
        for (auto* text :
             {&draw->skill1_name, &draw->skill2_name, &draw->skill3_name, &draw->skill1_index,
              &draw->skill2_index, &draw->skill3_index, &draw->Talentname, &draw->Talentinfo})
            *text = stubLabel(w, "text", &page);
    }

    // The first frame: the table is loaded and the first offers drawn from `draws`.
    void firstFrame(std::initializer_list<int> draws) {
        // The script has to be in place before the tick, since the first frame already draws. With
        // an empty list the draw takes its numbers from the generator itself.
        rw.world.random().script(draws);
        rw.world.tick();
    }

    // Talents are numbered from 1 and the table from 0, so talent 13 is row 12. Call it only after
    // firstFrame, which loads the table; at() throws for a number outside it.
    const leaf::Item& row(int32_t n) const { return draw->man->dataArray.at(n - 1); }

    RunWorld rw;
    leaf::rooltianfu* draw = nullptr;
};

struct ScriptedDraw {
    std::array<int, 3> positions;  // asked of range(0, size); values past the end are clamped
    // Talent numbers from 1, in offer order. For positions 12, 0, 10 the list 1 to 13 gives 13,
    // then the remaining 1 to 12 give 1, then 2 to 12 give 12 at position 10.
    std::array<int32_t, 3> offers;
};

TEST(TalentDraw, ScriptedPositionsPickFromWhatIsLeft) {
    TalentWorld t;
    auto& draw = t.draw;
    auto& rw = t.rw;
    const ScriptedDraw cases[] = {
        {{0, 0, 0}, {1, 2, 3}},
        {{12, 12, 12}, {13, 12, 11}},  // the last position of a
                                       // shrinking list
        {{12, 0, 10}, {13, 1, 12}},
        {{6, 11, 0}, {7, 13, 1}},
        {{5, 5, 5}, {6, 7, 8}},
    };
    // This frame loads the table and makes a draw of its own. It runs unscripted, so that each
    // case below scripts just the draw it checks.
    t.firstFrame({});
    for (const ScriptedDraw& c : cases) {
        SCOPED_TRACE(std::to_string(c.positions[0]) + "," + std::to_string(c.positions[1]) + "," +
                     std::to_string(c.positions[2]));
        rw.world.random().script({c.positions[0], c.positions[1], c.positions[2]});
        draw->updateTalent();
        EXPECT_EQ(draw->arrays, c.offers);
        // Nothing left over means the draw asked for all three numbers. A leftover would also show
        // that fewer offers were drawn than the case describes.
        EXPECT_EQ(rw.world.random().scriptedLeft(), 0u);
        const engine::Ref<engine::UiImage> icons[] = {draw->skill1_icon, draw->skill2_icon,
                                                      draw->skill3_icon};
        const engine::Ref<engine::UiText> names[] = {draw->skill1_name, draw->skill2_name,
                                                     draw->skill3_name};
        const engine::Ref<engine::UiText> infos[] = {draw->skill1_index, draw->skill2_index,
                                                     draw->skill3_index};
        for (size_t k = 0; k < 3; ++k) {
            const int32_t n = c.offers[k];
            // The picture is found by talent number, while the name and the info text come from
            // the table row, so both routes have to agree on the same n.
            EXPECT_EQ(icons[k]->sprite, "DataAssets/skillicon/" + std::to_string(n));
            EXPECT_EQ(names[k]->text, t.row(n).itemName);
            EXPECT_EQ(infos[k]->text, t.row(n).itemPrice);
        }
    }
}

TEST(TalentDraw, EveryDrawOffersThreeDifferentTalents) {
    TalentWorld t;
    t.firstFrame({});
    std::set<int32_t> seen;
    // A talent misses a single fair draw of three with a chance of 10 in 13. Over 300 draws the
    // chance of never seeing it is negligible, so the count of 13 at the end is a stable check.
    for (int i = 0; i < 300; ++i) {
        t.draw->updateTalent();
        // A set drops duplicates, so a size of 3 proves the offers differ. It is also sorted,
        // which makes its first and last elements the lowest and highest offer.
        std::set<int32_t> offer(t.draw->arrays.begin(), t.draw->arrays.end());
        ASSERT_EQ(offer.size(), 3u);
        ASSERT_GE(*offer.begin(), 1);
        ASSERT_LE(*offer.rbegin(), 13);
        seen.insert(offer.begin(), offer.end());
    }
    EXPECT_EQ(seen.size(), 13u);
}

// The run controller's flag of each talent; talent 11 has none.
struct TalentRule {
    int32_t n;
    // Null for a talent without a flag, so it must be tested before it is applied to a controller.
    int32_t leaf::gamecontrol::*flag;
};

constexpr TalentRule kRules[] = {
    {1, &leaf::gamecontrol::boxGod},
    {2, &leaf::gamecontrol::Guarantee},
    {3, &leaf::gamecontrol::drop},
    {4, &leaf::gamecontrol::tennext},
    {5, &leaf::gamecontrol::richT},
    {6, &leaf::gamecontrol::Invisible},
    {7, &leaf::gamecontrol::Thorns},
    {8, &leaf::gamecontrol::Bats},
    {9, &leaf::gamecontrol::Robust},
    {10, &leaf::gamecontrol::cool},
    {11, nullptr},
    {12, &leaf::gamecontrol::shoperaddblood},
    {13, &leaf::gamecontrol::addmaxhp},
};

TEST(TalentPick, EachTalentSetsItsOwnRuleAndStartsLevelOne) {
    for (const TalentRule& rule : kRules) {
        SCOPED_TRACE("talent " + std::to_string(rule.n));
        // A new world for each talent, because a flag set by an earlier pick would still be 1 and
        // spoil the check that the other flags are 0.
        TalentWorld t;
        t.firstFrame({});
        // The talent sits at one of the three offers, with two others beside it.
        const size_t at = static_cast<size_t>(rule.n % 3);
        // The remainder keeps the neighbours within 1 to 13. For talent 11 this gives 12, 13, 1
        // and the next line puts 11 at index 2; for talent 13 it gives 1, 2, 3 and 13 goes to
        // index 1.
        t.draw->arrays = {rule.n % 13 + 1, (rule.n + 1) % 13 + 1, (rule.n + 2) % 13 + 1};
        t.draw->arrays[at] = rule.n;
        // Read before the pick, so that the check below measures the change and does not depend on
        // the hero's starting value.
        const float damageFree = t.rw.stats().damageFree;

        // Offers are chosen by a number from 1, while the array index starts at 0.
        t.draw->ChooseTalent(static_cast<int32_t>(at) + 1);

        leaf::gamecontrol& run = t.rw.run();
        // The flags of the other talents are checked too, so a pick that also sets a wrong rule
        // fails here.
        for (const TalentRule& other : kRules) {
            if (!other.flag) continue;
            EXPECT_EQ(run.*other.flag, other.n == rule.n ? 1 : 0) << other.n;
        }
        // Talent 11 works through this stat instead of a flag, adding 0.1; the other picks must
        // leave it unchanged.
        EXPECT_FLOAT_EQ(t.rw.stats().damageFree, damageFree + (rule.n == 11 ? 0.1f : 0.0f));
        EXPECT_TRUE(run.startgame);
        EXPECT_FALSE(t.draw->Talentbox->activeSelf());
        EXPECT_EQ(t.draw->TalentIcons->sprite, "DataAssets/skillicon/" + std::to_string(rule.n));
        EXPECT_EQ(t.draw->Talentname->text, t.row(rule.n).itemName);
        EXPECT_EQ(t.draw->Talentinfo->text, t.row(rule.n).itemPrice);
        // The level begins in the frame after the pick. By then the counter has moved on to 2
        // while the label shows level 1, so the counter runs one ahead of the label.
        t.rw.world.tick();
        EXPECT_EQ(run.LvNumber, 2);
        EXPECT_EQ(run.lv->text, "第1关");
    }
}

TEST(TalentPick, AnOfferNumberOutsideOneToThreeIsIgnored) {
    TalentWorld t;
    // Zeros make the offers 1, 2, 3. Talent 1 is then the first offer, and its flag boxGod would
    // show a bad number that was taken for offer 1.
    t.firstFrame({0, 0, 0});
    for (int32_t number : {0, 4, -1}) {
        t.draw->ChooseTalent(number);
        EXPECT_FALSE(t.rw.run().startgame) << number;
        EXPECT_TRUE(t.draw->Talentbox->activeSelf()) << number;
        EXPECT_EQ(t.rw.run().boxGod, 0) << number;
    }
}

}  // namespace
}  // namespace leafroad_test
