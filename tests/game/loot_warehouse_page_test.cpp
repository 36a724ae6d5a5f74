// The warehouse page's controller and cards in a small world: the list each selector text shows,
// paging, what the cards and slots show, tooltips, the double click, and the lists after a swap,
// a recycle and the sorted view's frames.
#include <gtest/gtest.h>

#include <string>

#include "game/loot/warehouse_sort.h"
#include "tests/game/loot_warehouse_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::Weaponstype;
using Names = std::vector<std::string>;

// The box colour the tests expect on a card or worn slot that holds no piece. A piece's own colour
// replaces it, so comparing against black tells an emptied box from one still showing an old
// piece.
constexpr engine::Color kBlack{0, 0, 0, 1};

class WarehousePage : public ::testing::Test {
protected:
    // Qualities run 0 to 4 and start again at 0 with each call, while the names count on across
    // calls. stock(2) then stock(3) gives x0 and x1 with qualities 0 and 1, then x2 to x4 with 0,
    // 1 and 2, so a name picks out one piece in a test.
    void stock(int n, Weaponstype kind = Weaponstype::Weapons) {
        for (int i = 0; i < n; ++i)
            w.add(namedPiece(kind, i % 5, std::string("x") + std::to_string(stocked_++)));
    }
    leaf::equipmentcontrol& page() { return *w.control; }
    leaf::allequipData& inv() { return w.inventory(); }
    engine::GameObject& card(int a) { return *page().equipment[a].get(); }

    WarehouseWorld w;
    // Number of the next piece's name. It lives in the fixture, so it outlasts a single stock call
    // and starts at 0 for each test.
    int stocked_ = 0;
};

// The expected page count is pieces / 15 + 1 in whole numbers: 15 pieces give 2 pages, the second
// one empty, and 31 give 3. onPage2 is read only when there are at least two pages.
struct PagingCase {
    const char* name;
    int pieces;
    int32_t pages;
    int32_t onPage1, onPage2;
};

class Paging : public WarehousePage, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, FifteenCardsAPageAndOneMorePageOnAMultiple) {
    const PagingCase& c = GetParam();
    stock(c.pieces);
    w.buildPage();
    EXPECT_EQ(page().maxhoursnumber, c.pages);
    EXPECT_EQ(page().pageitemnumber, c.onPage1);
    EXPECT_EQ(page().itemnumber, c.onPage1);
    // With a single page this step wraps straight back to page 1, which is why the checks below
    // choose their expected values by c.pages. The frame that follows comes before the label, the
    // counts and the cards are compared.
    page().housrnumberAdd();
    w.tick();
    EXPECT_EQ(page().hoursnumber, c.pages >= 2 ? 2 : 1);
    EXPECT_EQ(page().pagenumber->text, std::to_string(page().hoursnumber));
    EXPECT_EQ(page().pageitemnumber, c.pages >= 2 ? c.onPage2 : c.onPage1);
    for (leaf::weaponsinfoshow* card : w.cards) EXPECT_EQ(card->page, page().hoursnumber);
}

INSTANTIATE_TEST_SUITE_P(Counts, Paging,
                         ::testing::Values(PagingCase{"empty", 0, 1, 0, 0},
                                           PagingCase{"fifteen", 15, 2, 15, 0},
                                           PagingCase{"sixteen", 16, 2, 15, 1},
                                           PagingCase{"thirty_one", 31, 3, 15, 15}),
                         leafroad_test::CaseName());

// 31 pieces make 31 / 15 + 1 = 3 pages, so stepping back from page 1 lands on 3 and stepping
// forward from there lands on 1.
TEST_F(WarehousePage, PagingWrapsAroundAtBothEnds) {
    stock(31);
    w.buildPage();
    page().housrnumberReduction();
    EXPECT_EQ(page().hoursnumber, 3);
    page().housrnumberAdd();
    EXPECT_EQ(page().hoursnumber, 1);
}

struct ListCase {
    const char* text;
    // A pointer to a member, so the table can name a list before an inventory exists; the test
    // applies it to the world's own inventory.
    std::vector<leaf::Weaponsinfo> leaf::allequipData::*list;
    int32_t count;
    bool isAll;
};

// The counts belong to the stock of the test below: 2 weapons, 3 helmets and 4 shoes, 9 in all. No
// shields are stocked, so that row checks that a list with nothing in it is still selected.
const ListCase kLists[] = {
    {"按品质排序", &leaf::allequipData::Warehouse, 9, true},
    {"武器", &leaf::allequipData::Weaphouse, 2, false},
    {"头部", &leaf::allequipData::Headhouse, 3, false},
    {"盾牌", &leaf::allequipData::Shieldshouse, 0, false},
    {"鞋子", &leaf::allequipData::Shoeshouse, 4, false},
    {"全部", &leaf::allequipData::Warehouse, 9, true},
    {"", &leaf::allequipData::Warehouse, 9, true},
};

TEST_F(WarehousePage, EachSelectorTextShowsItsListItself) {
    stock(2, Weaponstype::Weapons);
    stock(3, Weaponstype::Helmets);
    stock(4, Weaponstype::Shoes);
    w.buildPage();
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.text);
        // Both numbers are moved off 1 first; otherwise the checks for a return to the first page
        // would pass without any reset.
        page().hoursnumber = 2;
        page().page = 2;
        w.showList(c.text);
        // Compares addresses, not contents: the page must work on the inventory's own vector,
        // since a copy would miss pieces that arrive, are worn or are recycled later.
        EXPECT_EQ(page().temphouse, &(inv().*c.list));
        EXPECT_EQ(page().tempitemnumber, c.count);
        EXPECT_EQ(page().isAll, c.isAll);
        EXPECT_EQ(page().hoursnumber, 1);
        EXPECT_EQ(page().page, 1);
    }
    // The stocked qualities are 0 1, then 0 1 2, then 0 1 2 3, so the best piece has quality 3 and
    // must lead the whole list once it is sorted.
    w.showList("按品质排序");
    EXPECT_EQ(inv().Warehouse[0].Quality, 3);
    EXPECT_TRUE(leaf::sortedByQuality(inv().Warehouse, inv().itemsNumber));
}

TEST_F(WarehousePage, CardsShowThePiecesOfThePageAndEmptyCardsShowNothing) {
    stock(3);
    inv().Warehouse[1].color = {0.1f, 0.2f, 0.3f, 1};
    inv().playerWea.helmets = namedPiece(Weaponstype::Helmets, 4, "worn");
    inv().playerWea.helmets->color = {0.9f, 0.5f, 0, 1};
    w.buildPage();
    engine::GameObject& shown = card(1);
    EXPECT_TRUE(shown.findChild("Image")->activeSelf());
    EXPECT_EQ(shown.findChild("Image")->get<engine::UiImage>()->sprite, "icon_sword_1");
    EXPECT_EQ(shown.findChild("box")->get<engine::UiImage>()->color,
              (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(w.cardName(1), "x1");
    // Three pieces fill cards 0 to 2, so card 3 is the first without a piece.
    engine::GameObject& empty = card(3);
    EXPECT_FALSE(empty.findChild("Image")->activeSelf());
    EXPECT_EQ(empty.findChild("box")->get<engine::UiImage>()->color, kBlack);
    EXPECT_EQ(w.cardName(3), "");

    engine::GameObject& helmet = *page().playerequipment[1].get();
    EXPECT_TRUE(helmet.findChild("Image")->activeSelf());
    EXPECT_EQ(helmet.findChild("box")->get<engine::UiImage>()->color,
              (engine::Color{0.9f, 0.5f, 0, 1}));
    EXPECT_EQ(page().playerequipmentinfo[1]->findChild("name(text)")->get<engine::UiText>()->text,
              "worn");
    // Nothing was put on as a weapon, so slot 0 must look like an empty card while slot 1 beside
    // it shows the helmet.
    engine::GameObject& weapon = *page().playerequipment[0].get();
    EXPECT_FALSE(weapon.findChild("Image")->activeSelf());
    EXPECT_EQ(weapon.findChild("box")->get<engine::UiImage>()->color, kBlack);
}

TEST_F(WarehousePage, ATooltipShowsWhileThePointerIsOverACardWithAPiece) {
    stock(1);
    w.buildPage();
    engine::GameObject& panel = *page().equipmentinfoshow[0].get();
    w.cards[0]->onPointerEnter();
    EXPECT_TRUE(panel.activeSelf());
    w.cards[0]->onPointerExit();
    EXPECT_FALSE(panel.activeSelf());
    // The single piece is on card 0; entering card 1 must leave its panel hidden.
    w.cards[1]->onPointerEnter();
    EXPECT_FALSE(page().equipmentinfoshow[1]->activeSelf());
}

struct ClickCase {
    const char* name;
    float gap;  // seconds between the two clicks
    bool wears;
};

class DoubleClick : public WarehousePage, public ::testing::WithParamInterface<ClickCase> {};

// The gaps of 0.5 and 0.7 seconds lie on either side of the limit. Nothing is worn at the start,
// so a successful double click sends no piece back and the list drops from 2 to 1.
TEST_P(DoubleClick, WearsOnlyWithinSixTenthsOfASecond) {
    stock(2);
    w.buildPage();
    w.world.setTimeScale(0);  // the interval is the player's, not the game's
    w.cards[0]->onPointerClick();
    w.tick(1, GetParam().gap);
    w.cards[0]->onPointerClick();
    w.tick();
    EXPECT_EQ(inv().playerWea.weapons.has_value(), GetParam().wears);
    EXPECT_EQ(inv().itemsNumber, GetParam().wears ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleClick,
                         ::testing::Values(ClickCase{"wears", 0.5f, true},
                                           ClickCase{"waits", 0.7f, false}),
                         leafroad_test::CaseName());

TEST_F(WarehousePage, ATooLateClickBecomesTheNewFirstClick) {
    stock(2);
    w.buildPage();
    w.cards[0]->onPointerClick();
    w.tick(1, 0.7f);
    w.cards[0]->onPointerClick();
    w.tick(1, 0.3f);
    w.cards[0]->onPointerClick();
    EXPECT_TRUE(inv().playerWea.weapons.has_value());
}

// A double click keeps the first click's time, so a third click soon after wears the piece that
// moved into the card.
TEST_F(WarehousePage, AThirdQuickClickWearsThePieceThatMovedIn) {
    stock(3, Weaponstype::Shoes);
    w.buildPage();
    w.doubleClick(0);  // 0.1 seconds apart
    ASSERT_EQ(inv().playerWea.shose->itemName, "x0");
    w.cards[0]->onPointerClick();
    // After x0 is worn the list is x1, x2 and card 0 holds x1. The third click wears x1 and puts
    // x0 in its place, which gives x0, x2.
    EXPECT_EQ(inv().playerWea.shose->itemName, "x1");
    EXPECT_EQ(orderOf(inv().Warehouse, inv().itemsNumber), (Names{"x0", "x2"}));
}

// Card 0 has a piece but is marked as not in use; card 5 is in use but lies past the two pieces.
// Each refuses for its own reason.
TEST_F(WarehousePage, CardsNotInUseAndEmptyCardsIgnoreClicks) {
    stock(2);
    w.buildPage();
    w.cards[0]->use = false;
    w.doubleClick(0);
    w.doubleClick(5);
    EXPECT_FALSE(inv().playerWea.weapons.has_value());
    EXPECT_EQ(inv().itemsNumber, 2);
}

TEST_F(WarehousePage, WearingFromAKindListChangesTheWholeListAtOnce) {
    stock(3);
    w.buildPage();
    w.showList("武器");
    w.doubleClick(0);  // x0 goes on
    // x0 returns to the place x1 leaves, in the kind list and in the whole list alike. The count
    // therefore stays at 2 after the swap.
    w.doubleClick(0);  // x1 replaces it
    EXPECT_EQ(inv().playerWea.weapons->itemName, "x1");
    EXPECT_EQ(orderOf(inv().Weaphouse, inv().WeapitemsNumber), (Names{"x0", "x2"}));
    EXPECT_EQ(orderOf(inv().Warehouse, inv().itemsNumber), (Names{"x0", "x2"}));
    EXPECT_EQ(page().tempitemnumber, 2);
}

TEST_F(WarehousePage, RecyclingChangesTheKindListsAtOnce) {
    stock(6);  // qualities 0 1 2 3 4 0
    w.buildPage();
    w.showList("武器");
    // The first call chooses the quality and the second confirms it. Quality 0 takes x0 and x5 at
    // 20 coins each, which makes the 40 coins and leaves four pieces.
    page().callbackequip(0);
    page().callbackequipsure();
    w.tick();
    EXPECT_EQ(w.run->coins, 40);
    EXPECT_EQ(page().tempitemnumber, 4);
    EXPECT_EQ(orderOf(inv().Weaphouse, inv().WeapitemsNumber), (Names{"x1", "x2", "x3", "x4"}));
}

// The sorted view as the page keeps it against the list sorted in every frame, while pieces
// arrive, are worn and replaced.
TEST_F(WarehousePage, TheSortedViewMatchesSortingInEveryFrame) {
    stock(20, Weaponstype::Helmets);
    w.buildPage();
    w.showList("按品质排序");
    std::vector<leaf::Weaponsinfo> everyFrame = inv().Warehouse;
    // Each call copies the page's present list and sorts the copy. Sorting a list already in order
    // exchanges nothing, so the two agree when the page's list is sorted as it stands.
    auto reference = [&] {
        everyFrame = inv().Warehouse;
        leaf::qualitySort(everyFrame, inv().itemsNumber);
        return orderOf(everyFrame, inv().itemsNumber);
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Adds 1, 2 or 3 pieces in turn, shields in even rounds and helmets in odd ones, so new
        // pieces join the end of a list that was sorted before.
        stock(1 + round % 3, round % 2 ? Weaponstype::Helmets : Weaponstype::Shields);
        w.tick();
        EXPECT_EQ(orderOf(inv().Warehouse, inv().itemsNumber), reference());
        w.doubleClick(round % 15);
        EXPECT_EQ(orderOf(inv().Warehouse, inv().itemsNumber), reference());
        // Sorting reorders the whole list alone, so this compares its stock with that of the kind
        // lists to catch a piece lost or doubled on either side.
        EXPECT_EQ(stockOf(leaf::wholeList(inv())), kindStock(inv()));
    }
}

}  // namespace
}  // namespace leafroad_test
