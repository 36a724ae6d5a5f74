// Opening batches of chests: how many are rolled and left, the talent counters, the controls
// hidden while the chest opens, and the guarantee's timing in the two batch sizes.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/loot_chest_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// Here whole batches are opened through openbox, which takes up to 10 chests, and openmorebox,
// which takes up to 100, and the tests check what is left in the run and on the page. The table
// covers the number rolled, the chests still held and the free-chest counter. The other tests
// cover the hidden controls and the opening clip, replay from a seed, and the guarantee. The
// guarantee depends on order: a large batch counts its chests before rolling and a small one
// afterwards, so the same starting counter gives gold at different moments.
enum class Batch { Ten, Hundred };

struct BatchCase {
    const char* name;
    Batch batch;
    int32_t chests;
    // tennext switches the free chests on, and tenBoxN carries opened chests over to the next
    // batch. Every ten counted give one free chest: with 6 carried over, a batch of 25 makes 31,
    // so 3 chests are given and 1 stays on the counter.
    int32_t tennext, tenBoxN;
    // Free chests are added to what is left and not rolled in the same batch: 101 chests roll 100,
    // and the 1 left over plus 10 free ones make 11.
    int32_t rolled, left, tenBoxNAfter;
};

class OpenBatch : public ::testing::TestWithParam<BatchCase> {};

TEST_P(OpenBatch, RollsAndLeaves) {
    const BatchCase& c = GetParam();
    ChestWorld w;
    w.give(c.chests);
    w.run->tennext = c.tennext;
    w.run->tenBoxN = c.tenBoxN;
    c.batch == Batch::Ten ? w.chests->openbox() : w.chests->openmorebox();
    EXPECT_EQ(w.run->weaponsNumber, c.rolled);
    // The page's batch size must agree with the number of results stored in the run.
    EXPECT_EQ(w.chests->batchSize(), c.rolled);
    EXPECT_EQ(w.held(), c.left);
    EXPECT_EQ(w.run->tenBoxN, c.tenBoxNAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, OpenBatch,
    ::testing::Values(BatchCase{"ten_of_ten", Batch::Ten, 10, 0, 0, 10, 0, 0},
                      BatchCase{"ten_of_eleven", Batch::Ten, 11, 0, 0, 10, 1, 0},
                      BatchCase{"ten_of_eleven_with_a_free_chest", Batch::Ten, 11, 1, 0, 10, 2, 0},
                      BatchCase{"fewer_than_ten", Batch::Ten, 3, 0, 0, 3, 0, 0},
                      BatchCase{"seven_the_second_time", Batch::Ten, 7, 1, 7, 7, 1, 4},
                      BatchCase{"seven_the_first_time", Batch::Ten, 7, 1, 0, 7, 0, 7},
                      BatchCase{"hundred_of_hundred", Batch::Hundred, 100, 0, 0, 100, 0, 0},
                      BatchCase{"hundred_of_101_with_free_chests", Batch::Hundred, 101, 1, 0, 100,
                                11, 0},
                      BatchCase{"hundred_of_25_pays_every_ten", Batch::Hundred, 25, 1, 6, 25, 3, 1},
                      BatchCase{"hundred_of_four", Batch::Hundred, 4, 0, 0, 4, 0, 0}),
    leafroad_test::CaseName());

TEST(OpenBatchControls, HiddenWhileTheChestOpensAndTheClipStarts) {
    ChestWorld w;
    w.give(5);
    w.tick();
    w.chests->openbox();
    // No tick has run since openbox, so the call itself must hide the controls.
    for (engine::ObjectHandle h : {w.chests->openButton, w.chests->openMoreButton,
                                   w.chests->opencloseButton, w.chests->Buttons.front()})
        EXPECT_FALSE(w.shown(h)) << h->name();
    // The animator needs a tick to take the transition into the open state.
    w.tick();
    EXPECT_EQ(w.chestAnimator->currentState().name, "open");
}

TEST(OpenBatchControls, NoChestsDoesNothing) {
    // Pointers to member functions run the same checks on both ways of opening.
    for (auto open : {&leaf::boxcontrol::openbox, &leaf::boxcontrol::openmorebox}) {
        ChestWorld w;
        w.give(0);
        const int32_t coins = w.run->coins;
        (w.chests->*open)();
        EXPECT_EQ(w.run->weaponsNumber, 0);
        EXPECT_EQ(w.run->coins, coins);
        EXPECT_TRUE(w.shown(w.chests->openButton));
        w.tick();
        // A tick is given so that a wrongly started clip would have left the idle state by now.
        EXPECT_EQ(w.chestAnimator->currentState().name, "idle");
    }
}

// Chests draw from the run's generator, so a seeded run opens the same chests again; draws from
// generators seeded by the clock would neither replay nor differ within one clock tick.
TEST(OpenBatchRandom, ASeededRunReplaysItsChests) {
    ChestWorld first, second;
    for (ChestWorld* w : {&first, &second}) {
        // The generator is replaced after the world is built, so both runs start their chests from
        // the same point of the sequence.
        w->world.setRandom(std::make_unique<engine::Random>(77));
        w->give(100);
        w->chests->openmorebox();
    }
    EXPECT_EQ(first.listed(), second.listed());
    EXPECT_EQ(first.run->coins, second.run->coins);
    // At least one stored piece shows that the comparison covered rolled equipment and not just
    // coins.
    EXPECT_GT(first.run->CequipData.itemsNumber, 0);
}

// The counter grows after a batch of 10 but before a batch of 100.
TEST(OpenBatchGuarantee, DueInsideALargeBatch) {
    ChestWorld w;
    w.give(10);
    w.run->Guarantee = 1;
    // The batch's 10 chests are counted first, so 35 becomes 45 and the guarantee is due before
    // the first roll.
    w.run->GuaranteeBoxN = 35;
    w.world.random().script({ChestWorld::kCoinDraw, 0});  // a coin, then a piece of row 0
    w.chests->openmorebox();
    // The coin in front does not use the guarantee up; the first piece takes it, and 45 - 40 = 5
    // remain.
    EXPECT_EQ(w.listed()[1].Quality, 4);
    EXPECT_EQ(w.run->GuaranteeBoxN, 5);
}

TEST(OpenBatchGuarantee, DueAfterASmallBatch) {
    ChestWorld w;
    w.give(10);
    w.run->Guarantee = 1;
    // At 35 the guarantee is not due during this batch; the 10 chests are added at the end and
    // give 45.
    w.run->GuaranteeBoxN = 35;
    for (int i = 0; i < 10; ++i) w.world.random().script({ChestWorld::kCoinDraw});
    w.chests->openbox();
    EXPECT_EQ(w.run->GuaranteeBoxN, 45);
    w.chests->CloseOpenResult();

    w.give(1);
    // One number is enough, as the forced gold needs no quality draw.
    w.world.random().script({0});
    w.chests->openbox();
    EXPECT_EQ(w.listed()[0].Quality, 4);
    // The gold takes 40 from 45, and then the chest just opened is counted: 5 + 1 = 6.
    EXPECT_EQ(w.run->GuaranteeBoxN, 6);
}

TEST(OpenBatchGuarantee, PaidOutWhenGoldIsConverted) {
    ChestWorld w;
    w.give(1);
    w.run->Guarantee = 1;
    w.run->GuaranteeBoxN = 40;
    // Ticking gold sends the guaranteed piece to conversion, which must still use the guarantee
    // up: 40 - 40 + 1 = 1.
    w.chests->toggle5->isOn = true;
    w.world.random().script({0});
    const int32_t coins = w.run->coins;
    w.chests->openbox();
    EXPECT_EQ(w.run->coins, coins + 150);
    EXPECT_EQ(w.run->GuaranteeBoxN, 1);
    EXPECT_EQ(w.run->CequipData.itemsNumber, 0);
    EXPECT_EQ(w.listed()[0].iteminfos, "类型:金币\r\n数量:150\r\n");
}

}  // namespace
}  // namespace leafroad_test
