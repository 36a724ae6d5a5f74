// The boss chest and its reward page: the chest's drift and touch, the coins or boss piece an
// opening pays by scripted draws, the four pieces' formulas, a full inventory, and continuing.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/random.h"
#include "game/data/data_assets.h"
#include "game/data/inventory_add.h"
#include "game/loot/BossBox.h"
#include "game/loot/Bossresult.h"
#include "game/loot/boss_pieces.h"
#include "game/loot/quality.h"
#include "tests/game/loot_warehouse_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// Follows the boss reward from its arithmetic up to the road. Pieces are first made directly,
// without a world, from a table row, a level and scripted draws. The page tests then let
// OpenBossBox take its draws in order and look at the run's coins, the inventory and the cards,
// and gonext puts the page back so that it can be opened again. The chest tests stand last but
// come first in play: a touch pauses the run and shows the page that gonext later closes.
constexpr engine::Color kGold{0.99609375f, 0.48828125f, 0, 1};

// ---- the four pieces ----

struct Stats {
    int32_t attack, attackspeed, vampire, reply, behurt, addblood;
    // A fraction, where the item text shows a percentage: 0.103 reads as 10.3%.
    float damageFree;
};

struct PieceCase {
    const char* name;
    leaf::BossPiece piece;
    int32_t level;
    // Copying a case copies a view of these numbers, not the numbers. That holds here because the
    // table is at namespace scope and lives as long as the tests; a list made inside a function
    // would not.
    std::initializer_list<int> draws;
    Stats want;
    const char* iteminfos;
};

// The rows fit these sums. Attack is the draw plus 25 a level: 1200 + 25 * 9 = 1425. Vampire
// starts at 5, attackspeed at 20 and behurt at 10, each plus a tenth of the level rounded down, so
// level 9 adds 0 and level 123 adds 12. The other pieces draw reply first, plus 5 a level (100 +
// 45 = 145), then addblood, plus 50 a level (1200 + 450 = 1650). Their damageFree is 0.1 plus
// level / 3000, so level 9 gives 0.103.
const PieceCase kPieces[] = {
    {"sword_level9",
     leaf::BossPiece::Sword,
     9,
     {1200},
     {1425, 20, 5, 0, 0, 0, 0},
     "类型:武器 等级9\r\n攻击:1425\r\n攻速:20%\r\n吸血:5%\r\n品质:4"},
    {"sword_level123",
     leaf::BossPiece::Sword,
     123,
     {1499},
     {4574, 32, 17, 0, 0, 0, 0},
     "类型:武器 等级123\r\n攻击:4574\r\n攻速:32%\r\n吸血:17%\r\n品质:4"},
    // No cap on the reduction here: at level 900 it is 0.4.
    {"shoes_level900_reduction_uncapped",
     leaf::BossPiece::Shoes,
     900,
     {150, 1000},
     {0, 0, 95, 4650, 100, 46000, 0.4f},
     "类型:鞋 等级900\r\n生命回复:4650\r\n伤害减免:40%\r\n反伤:100%\r\n血量:46000\r\n"
     "吸血:95%\r\n品质:4"},
    {"shield_level9",
     leaf::BossPiece::Shield,
     9,
     {100, 1200},
     {0, 0, 5, 145, 10, 1650, 0.103f},
     "类型:盾 等级9\r\n生命回复:145\r\n伤害减免:10.3%\r\n反伤:10%\r\n血量:1650\r\n"
     "吸血:5%\r\n品质:4"},
    {"helmet_level30",
     leaf::BossPiece::Helmet,
     30,
     {199, 1499},
     {0, 0, 8, 349, 13, 2999, 0.11f},
     "类型:头 等级30\r\n生命回复:349\r\n伤害减免:11%\r\n反伤:13%\r\n血量:2999\r\n"
     "吸血:8%\r\n品质:4"},
};

class BossPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(BossPieces, FollowTheLevelAndTheDraws) {
    const PieceCase& c = GetParam();
    engine::Resources resources;
    auto table = leaf::loadWeaponsItems(resources);
    const leaf::WeaponsItem& row =
        table->dataArray[static_cast<size_t>(leaf::bossPieceRow(c.piece))];
    engine::Random random(1);
    random.script(c.draws);
    const leaf::Weaponsinfo p = leaf::makeBossPiece(c.piece, row, c.level, random);
    // A piece that takes fewer draws than its row lists leaves some over: the sword takes one, the
    // others two.
    EXPECT_EQ(random.scriptedLeft(), 0u);
    EXPECT_EQ(p.attack, c.want.attack);
    EXPECT_EQ(p.attackspeed, static_cast<uint32_t>(c.want.attackspeed));
    EXPECT_EQ(p.vampire, static_cast<uint32_t>(c.want.vampire));
    EXPECT_EQ(p.reply, c.want.reply);
    EXPECT_EQ(p.behurt, c.want.behurt);
    EXPECT_EQ(p.addblood, c.want.addblood);
    EXPECT_FLOAT_EQ(p.damageFree, c.want.damageFree);
    EXPECT_EQ(p.iteminfos, c.iteminfos);
    EXPECT_EQ(p.Quality, 4);
    // Exact comparison works because the channels, 255/256 and 125/256, fit a float without
    // rounding.
    EXPECT_EQ(p.color, kGold);
    EXPECT_EQ(p.itemName, row.itemName);
    EXPECT_EQ(p.icon, row.icon);
    EXPECT_EQ(p.type, row.type);
}

INSTANTIATE_TEST_SUITE_P(Rows, BossPieces, ::testing::ValuesIn(kPieces), leafroad_test::CaseName());

// ---- the reward page ----

// The page with the objects the reward shows and hides, on the small run world.
class BossReward : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& page = w.world.create("Bossresult");
        reward = &page.add<leaf::Bossresult>();
        auto part = [&](const char* name) { return w.world.create(name, &page).handle(); };
        reward->Bosstext = part("Bosstext");
        reward->boxpage = part("boxpage");
        reward->openButton = part("openButton");
        reward->resulttext = part("resulttext");
        reward->gobutton = part("gobutton");
        // The coin card has its picture on a child, while the prize card below carries it on
        // itself; the tests look them up that way.
        engine::GameObject& coins = w.world.create("object1", &page);
        w.world.create("Image", &coins).add<engine::UiImage>();
        w.world.create("aura", &coins).add<engine::ParticleEffect>();
        w.world.create("info", &coins).add<engine::UiText>();
        reward->object1 = coins.handle();
        engine::GameObject& prize = w.world.create("object2", &page);
        prize.add<engine::UiImage>();
        w.world.create("info", &prize).add<engine::UiText>();
        w.world.create("aura", &prize).add<engine::ParticleEffect>();
        reward->object2 = prize.handle();
        reward->fulltip = w.world.create("fulltip", &page)
                              .add<engine::UiText>()
                              .gameObject()
                              .ref<engine::UiText>();
        // The cards start hidden and the chest's part shown, which is also the state gonext has to
        // restore.
        for (engine::ObjectHandle h :
             {reward->resulttext, reward->object1, reward->object2, reward->gobutton})
            h->setActive(false);
        reward->fulltip->gameObject().setActive(false);
        w.run->Bossresult = page.handle();
        w.run->LvNumber = 10;
        // Not zero, so that the reset by gonext can be seen.
        w.run->nowempty = 1;
        w.run->EmptyNum = 1;
        w.run->pausegame = true;
        w.world.awakePending();
        w.tick();
    }

    std::string rewardText() const {
        return reward->object2->findChild("info")->get<engine::UiText>()->text;
    }
    std::string rewardPicture() const { return reward->object2->get<engine::UiImage>()->sprite; }

    WarehouseWorld w;
    leaf::Bossresult* reward = nullptr;
};

// One opening with a known result. The draws must be exactly those the opening takes: one for
// coins, three for the sword, four for the other pieces.
struct Outcome {
    int32_t richT;
    std::initializer_list<int> draws;  // the prize draw, then the piece draw and its stat draws
    // The total paid: 500 for opening, plus 300 when the prize is coins. A richT of 1 adds 30%, so
    // 800 becomes 1040 and 500 becomes 650.
    int32_t coins;
    const char* text;
    const char* picture;
    leaf::Weaponstype kind;  // Coin: no piece
};

// The rows stand on the borders. A prize draw of 0 to 70 gives coins, 71 to 99 a piece; the piece
// draw gives the sword up to 25, the shoes up to 50, the shield up to 75 and the helmet above
// that. The coin text stays at 300 even where richT raises the payment.
const Outcome kOutcomes[] = {
    {0, {0}, 800, "300金币", "icon_coin", leaf::Weaponstype::Coin},
    {0, {70}, 800, "300金币", "icon_coin", leaf::Weaponstype::Coin},
    {1, {70}, 1040, "300金币", "icon_coin", leaf::Weaponstype::Coin},
    {0, {71, 0, 1000}, 500, "魔剑", "icon_boss_sword", leaf::Weaponstype::Weapons},
    {0, {99, 25, 1000}, 500, "魔剑", "icon_boss_sword", leaf::Weaponstype::Weapons},
    {0, {80, 26, 100, 1000}, 500, "魔鞋", "icon_boss_shoes", leaf::Weaponstype::Shoes},
    {0, {80, 50, 100, 1000}, 500, "魔鞋", "icon_boss_shoes", leaf::Weaponstype::Shoes},
    {0, {80, 51, 100, 1000}, 500, "魔盾", "icon_boss_shield", leaf::Weaponstype::Shields},
    {0, {80, 75, 100, 1000}, 500, "魔盾", "icon_boss_shield", leaf::Weaponstype::Shields},
    {0, {80, 76, 100, 1000}, 500, "魔头", "icon_boss_helmet", leaf::Weaponstype::Helmets},
    {1, {80, 99, 100, 1000}, 650, "魔头", "icon_boss_helmet", leaf::Weaponstype::Helmets},
};

TEST_F(BossReward, OpeningPaysCoinsAndThenCoinsOrAPiece) {
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(std::string(o.text) + " richT " + std::to_string(o.richT));
        w.run->coins = 0;
        w.run->richT = o.richT;
        // The rows share one page and run, so without this the counts of 1 below would fail from
        // the second piece on.
        w.inventory() = leaf::makeEquipData();
        w.world.random().script(o.draws);
        reward->OpenBossBox();
        EXPECT_EQ(w.world.random().scriptedLeft(), 0u);
        EXPECT_EQ(w.run->coins, o.coins);
        EXPECT_EQ(rewardText(), o.text);
        EXPECT_EQ(rewardPicture(), o.picture);
        const bool piece = o.kind != leaf::Weaponstype::Coin;
        EXPECT_EQ(w.inventory().itemsNumber, piece ? 1 : 0);
        if (piece) {
            // In the whole list and in its kind's list at once, as a rolled piece is.
            EXPECT_EQ(*leaf::kindList(w.inventory(), o.kind).count, 1);
            EXPECT_EQ(w.inventory().Warehouse[0],
                      (*leaf::kindList(w.inventory(), o.kind).entries)[0]);
            EXPECT_EQ(w.inventory().Warehouse[0].Quality, 4);
        }
        // gonext also hides the page, so it has to be shown again for the next row.
        reward->gonext();
        reward->gameObject().setActive(true);
    }
}

TEST_F(BossReward, OpeningTurnsThePageToTheCards) {
    w.world.random().script({71, 0, 1000});
    reward->OpenBossBox();
    for (engine::ObjectHandle h : {reward->Bosstext, reward->boxpage, reward->openButton})
        EXPECT_FALSE(h->activeSelf());
    for (engine::ObjectHandle h :
         {reward->resulttext, reward->object1, reward->object2, reward->gobutton})
        EXPECT_TRUE(h->activeSelf());
    EXPECT_EQ(reward->object1->findChild("Image")->get<engine::UiImage>()->sprite, "icon_coin");
    EXPECT_EQ(reward->object1->findChild("info")->get<engine::UiText>()->text, "500金币");
    EXPECT_EQ(reward->object1->getInChildren<engine::ParticleEffect>()->startColor, kGold);
    EXPECT_EQ(reward->object2->getInChildren<engine::ParticleEffect>()->startColor, kGold);
    EXPECT_FALSE(reward->fulltip->gameObject().activeSelf());
    // The piece's stats follow the run's level number.
    EXPECT_EQ(w.inventory().Warehouse[0].attack, 1000 + 25 * 10);
}

TEST_F(BossReward, AFullInventoryTurnsThePieceIntoCoinsAndSaysSo) {
    // Just the count is raised and no entries are filled in, so the page must judge fullness by
    // the count.
    w.inventory().itemsNumber = leaf::kWarehouseCapacity;
    w.world.random().script({80, 60, 100, 1000});
    reward->OpenBossBox();
    // Boss pieces have quality 4, so that recycle value joins the 500 for opening; the 300 of a
    // coin prize is not paid.
    EXPECT_EQ(w.run->coins, 500 + leaf::recycleValue(4));
    EXPECT_EQ(w.inventory().itemsNumber, leaf::kWarehouseCapacity);
    EXPECT_EQ(w.inventory().ShieldsitemsNumber, 0);
    ASSERT_TRUE(reward->fulltip->gameObject().activeSelf());
    EXPECT_EQ(reward->fulltip->text, leaf::kInventoryFullTip);
    reward->gonext();
    EXPECT_FALSE(reward->fulltip->gameObject().activeSelf());
}

TEST_F(BossReward, ContinuingResetsThePageAndLetsTheRunGoOn) {
    // The state a touched chest leaves the hero in, which continuing has to undo.
    w.stats().move = false;
    w.world.random().script({0});
    reward->OpenBossBox();
    reward->gonext();
    for (engine::ObjectHandle h : {reward->Bosstext, reward->boxpage, reward->openButton})
        EXPECT_TRUE(h->activeSelf());
    for (engine::ObjectHandle h :
         {reward->resulttext, reward->object1, reward->object2, reward->gobutton})
        EXPECT_FALSE(h->activeSelf());
    EXPECT_FALSE(reward->gameObject().activeSelf());
    EXPECT_TRUE(w.stats().move);
    EXPECT_FALSE(w.run->pausegame);
    EXPECT_EQ(w.run->nowempty, 0);
    EXPECT_EQ(w.run->EmptyNum, 0);
}

// ---- the chest on the road ----

class BossChest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& chest = w.world.create("BossBox(Clone)");
        chest.transform.localPosition = {1.5f, -2, 0};
        chest.add<engine::Collider>().radius = 0.4f;
        box = &chest.add<leaf::BossBox>();
        box->chaseSpeed = 1.5f;
        page = &w.world.create("Bossresult");
        page->setActive(false);
        w.run->Bossresult = page->handle();
        w.world.awakePending();
    }

    engine::GameObject& chest() { return box->gameObject(); }

    WarehouseWorld w;
    leaf::BossBox* box = nullptr;
    engine::GameObject* page = nullptr;
};

TEST_F(BossChest, DriftsLeftOnlyWhileTheHeroWalks) {
    w.run->Multiplier = 2;
    w.stats().move = false;
    w.tick(1, 0.1f);
    EXPECT_FLOAT_EQ(chest().position().x, 1.5f);
    w.stats().move = true;
    w.tick(1, 0.1f);
    // The step is 1.5 * 2 * 2 * 0.1 = 0.6, which takes x to 0.9. One of the twos is Multiplier,
    // the other a fixed factor.
    EXPECT_FLOAT_EQ(chest().position().x, 1.5f - 1.5f * 2 * 2 * 0.1f);
    EXPECT_FLOAT_EQ(chest().position().y, -2);
    // Never more than ten units in a frame.
    box->chaseSpeed = 1000;
    // Without the limit this step would be 1000 * 2 * 2 * 1 = 4000.
    w.tick(1, 1.0f);
    EXPECT_FLOAT_EQ(chest().position().x, 1.5f - 0.6f - 10);
}

TEST_F(BossChest, TouchingTheHeroPausesTheRunAndOpensThePage) {
    engine::GameObject& stranger = w.world.create("enemy");
    stranger.tag = "empty";
    // Called directly, so the page stays closed because of what touched the chest and not because
    // no colliders met.
    box->onTriggerEnter(stranger);
    EXPECT_FALSE(page->activeSelf());

    w.stats().move = true;
    engine::GameObject& hero = *w.world.find("3");
    // The chest's own position, with radii of 0.3 and 0.4, so the tick finds the overlap and calls
    // the handler itself.
    hero.transform.localPosition = {1.5f, -2, 0};
    hero.add<engine::Collider>().radius = 0.3f;
    // Taken before the tick, because the touch destroys the chest; after it, box and chest() must
    // not be used.
    engine::ObjectHandle chestHandle = chest().handle();
    w.tick();
    EXPECT_FALSE(w.stats().move);
    EXPECT_TRUE(w.run->pausegame);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(chestHandle);
}

}  // namespace
}  // namespace leafroad_test
