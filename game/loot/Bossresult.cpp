// Opening the boss chest and leaving its page.
#include "game/loot/Bossresult.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/math.h"
#include "game/combat/playerFSM.h"
#include "game/data/data_assets.h"
#include "game/data/inventory_add.h"
#include "game/data/run_record.h"
#include "game/loot/boss_pieces.h"
#include "game/loot/quality.h"

namespace leaf {

namespace {

// With richT at 1 the chest pays 500 + 150 = 650 coins, otherwise 500.
constexpr int32_t kChestCoins = 500;
constexpr int32_t kRichChestCoins = 150;
constexpr int32_t kCoinPrize = 300;
constexpr int32_t kRichCoinPrize = 90;
constexpr int32_t kCoinPrizeDraws = 70;  // draws 0..70 of 0..99 give the coin prize

// A handle that no longer yields an object is skipped, so a page lacking one of its parts still
// switches the others.
void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

// Adds in 64 bits and clamps, so a very large purse stays at the limit instead of wrapping.
void pay(int32_t& coins, int32_t amount) {
    coins = engine::clamp32(int64_t{coins} + amount);
}

}  // namespace

void Bossresult::start() {
    loadTable();
}

// A table that cannot be read is logged; the page then pays coins and pieces without pictures.
void Bossresult::loadTable() {
    // Called at the start and again at every opening: a table already loaded is kept, while a
    // failed load leaves weap null and is tried again.
    if (weap) return;
    try {
        weap = loadWeaponsItems(world().resources());
    } catch (const engine::DataError& e) {
        world().log().line(e.what());
    }
}

// The negative check has to come before the cast to size_t, which would turn -1 into a huge index.
// Callers must expect null.
const WeaponsItem* Bossresult::row(int32_t index) const {
    if (!weap || index < 0 || static_cast<size_t>(index) >= weap->dataArray.size()) return nullptr;
    return &weap->dataArray[static_cast<size_t>(index)];
}

// Picture and aura are independent: without a table row the image keeps its present sprite, yet
// the aura is still coloured.
void Bossresult::dressCard(engine::GameObject* card, engine::UiImage* image, int32_t index) {
    if (const WeaponsItem* r = row(index); r && image) image->sprite = r->icon;
    if (!card) return;
    if (auto* aura = card->getInChildren<engine::ParticleEffect>())
        aura->startColor = qualityColor(kTopQuality);
}

void Bossresult::OpenBossBox() {
    RunRecord* run = run_.get();
    if (!run) return;
    loadTable();
    // The chest gives way to the result page and its two cards.
    for (engine::ObjectHandle h : {Bosstext, boxpage, openButton}) setShown(h, false);
    for (engine::ObjectHandle h : {resulttext, object1, gobutton, object2}) setShown(h, true);
    setShown(fulltip.owner(), false);
    // The first card always pays the chest's coins.
    engine::GameObject* coinCard = object1.get();
    dressCard(coinCard, coinImage_.get(), kCoinRow);
    const int32_t chestCoins = kChestCoins + (run->richT == 1 ? kRichChestCoins : 0);
    pay(run->coins, chestCoins);
    if (engine::UiText* info = coinInfo_.get()) info->text = std::to_string(chestCoins) + "金币";
    // The second card is a coin prize or a boss piece.
    engine::GameObject* rewardCard = object2.get();
    engine::UiText* info = rewardInfo_.get();
    engine::UiImage* picture = rewardCard ? rewardCard->get<engine::UiImage>() : nullptr;
    const int32_t r = world().random().range(0, 100);
    if (r <= kCoinPrizeDraws) {
        if (info) info->text = std::to_string(kCoinPrize) + "金币";
        dressCard(rewardCard, picture, kCoinRow);
        pay(run->coins, kCoinPrize + (run->richT == 1 ? kRichCoinPrize : 0));
        return;
    }
    const BossPiece piece = bossPieceOfDraw(world().random().range(0, 100));
    if (info) info->text = std::string(bossPieceText(piece));
    dressCard(rewardCard, picture, bossPieceRow(piece));
    const WeaponsItem* from = row(bossPieceRow(piece));
    const Weaponsinfo made =
        makeBossPiece(piece, from ? *from : WeaponsItem{}, run->LvNumber, world().random());
    // A full inventory turns the piece into coins on the spot, and the page says so.
    if (addPiece(run->CequipData, made, run->coins).outcome == AddOutcome::Recycled) {
        if (engine::UiText* tip = fulltip.get()) tip->text = std::string(kInventoryFullTip);
        setShown(fulltip.owner(), true);
    }
}

void Bossresult::gonext() {
    for (engine::ObjectHandle h : {Bosstext, boxpage, openButton}) setShown(h, true);
    for (engine::ObjectHandle h : {resulttext, object1, object2, gobutton}) setShown(h, false);
    setShown(fulltip.owner(), false);
    if (playerFSM* hero = hero_.get()) hero->parameter.move = true;
    if (RunRecord* run = run_.get()) {
        run->pausegame = false;
        --run->nowempty;
        --run->EmptyNum;
    }
    gameObject().setActive(false);
}

}  // namespace leaf
