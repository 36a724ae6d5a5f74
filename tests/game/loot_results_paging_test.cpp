// The results window: pages of ten with a partial last page, paging that wraps both ways, an
// empty list, and a list that keeps the latest hundred results across batches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/loot/result_list.h"
#include "tests/game/loot_chest_fixture.h"

namespace leafroad_test {
namespace {

// A window showing a list of `n` distinct results.
class ResultsWindow : public ::testing::Test {
protected:
    void list(int32_t n) {
        w.run->weaponsNumber = 0;
        for (int32_t i = 0; i < n; ++i) {
            leaf::Weaponsinfo r;
            r.itemName = "结果" + std::to_string(i);
            leaf::appendResult(*w.run, r);
        }
        w.pages->gameObject().setActive(true);
        w.tick();
    }
    int cards() const { return w.shownCards(w.pages->windsshowinfo); }
    std::string firstName() const {
        return w.pages->windsinfo[0]->findChild("name(text)")->get<engine::UiText>()->text;
    }
    void moves(const std::string& steps) {
        for (char s : steps) s == '+' ? w.pages->addpage() : w.pages->scrpage();
        w.tick();
    }

    ChestWorld w;
};

struct PagingCase {
    int32_t results;
    const char* steps;  // '+' next page, '-' previous page
    int32_t page, maxpage, cards;
    const char* first;  // the name on the first card of the page
};

TEST_F(ResultsWindow, PagesOfTen) {
    constexpr PagingCase kPaging[] = {
        {23, "", 1, 3, 10, "结果0"},    {23, "++", 3, 3, 3, "结果20"},
        {23, "+++", 1, 3, 10, "结果0"}, {23, "-", 3, 3, 3, "结果20"},
        {23, "--", 2, 3, 10, "结果10"}, {20, "+", 2, 2, 10, "结果10"},
        {20, "++", 1, 2, 10, "结果0"},  {1, "", 1, 1, 1, "结果0"},
        {1, "-", 1, 1, 1, "结果0"},     {12, "+", 2, 2, 2, "结果10"},
    };
    for (const PagingCase& c : kPaging) {
        SCOPED_TRACE(std::to_string(c.results) + " results, steps \"" + c.steps + "\"");
        w.pages->page = 1;
        list(c.results);
        moves(c.steps);
        EXPECT_EQ(w.pages->page, c.page);
        EXPECT_EQ(w.pages->maxpage, c.maxpage);
        EXPECT_EQ(w.pages->number->text, std::to_string(c.page));
        EXPECT_EQ(cards(), c.cards);
        EXPECT_EQ(firstName(), c.first);
    }
}

TEST_F(ResultsWindow, AHiddenCardHidesItsPanel) {
    list(23);
    w.pages->windsinfo[5]->setActive(true);  // the player looked at card 5 of page 1
    moves("-");                              // page 3 has three cards
    EXPECT_FALSE(w.pages->windsinfo[5]->activeSelf());
}

TEST_F(ResultsWindow, AnEmptyListShowsOneEmptyPage) {
    list(0);
    moves("-");
    EXPECT_EQ(w.pages->maxpage, 0);
    EXPECT_EQ(w.pages->page, 1);
    EXPECT_EQ(cards(), 0);
    moves("+");
    EXPECT_EQ(w.pages->page, 1);
}

TEST_F(ResultsWindow, ClosedResultsLeaveNoPageBehind) {
    list(23);
    moves("-");
    w.chests->CloseOpenResult();
    w.pages->gameObject().setActive(true);
    list(4);
    EXPECT_EQ(w.pages->page, 1);
    EXPECT_EQ(cards(), 4);
}

// Batches opened without closing the results stay in one list; past a hundred the oldest
// results leave it, and the newest batch is always listed whole, in order, at the end.
TEST(ResultsAcrossBatches, TheListKeepsTheLatestHundred) {
    ChestWorld w;
    w.give(100);
    w.chests->openmorebox();
    const std::vector<leaf::Weaponsinfo> first = w.listed();
    ASSERT_EQ(first.size(), 100u);

    w.give(10);
    w.chests->openbox();
    const std::vector<leaf::Weaponsinfo> now = w.listed();
    ASSERT_EQ(now.size(), 100u);
    EXPECT_TRUE(std::equal(now.begin(), now.begin() + 90, first.begin() + 10));
    EXPECT_TRUE(std::equal(now.begin() + 90, now.end(), w.chests->weapitem.begin()));

    w.pages->gameObject().setActive(true);
    w.pages->scrpage();  // to the last page
    w.tick();
    EXPECT_EQ(w.pages->page, 10);
    EXPECT_EQ(w.shownCards(w.pages->windsshowinfo), 10);
    EXPECT_EQ(w.pages->windsinfo[9]->findChild("shuxin")->get<engine::UiText>()->text,
              w.chests->weapitem[9].iteminfos);
}

TEST(ResultsAcrossBatches, TwoSmallBatchesPageTogether) {
    ChestWorld w;
    for (int batch = 0; batch < 2; ++batch) {
        w.give(7);
        w.chests->openbox();
        w.playOpening();
    }
    EXPECT_EQ(w.run->weaponsNumber, 14);
    w.tick();
    EXPECT_EQ(w.pages->maxpage, 2);
    w.pages->addpage();
    w.tick();
    EXPECT_EQ(w.shownCards(w.pages->windsshowinfo), 4);
}

}  // namespace
}  // namespace leafroad_test
