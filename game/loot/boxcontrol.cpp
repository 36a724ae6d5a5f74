// Opening the hero's chests: the batches, the quality roll and the resolution of each chest.
#include "game/loot/boxcontrol.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "game/combat/playerFSM.h"
#include "game/data/data_assets.h"
#include "game/data/inventory_add.h"
#include "game/data/ref_as.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"
#include "game/loot/equipment_roll.h"
#include "game/loot/quality.h"
#include "game/loot/result_cards.h"
#include "game/loot/result_list.h"

namespace leaf {

namespace {

// Opens the hero's chests in small or large batches and turns them into coins or equipment.
// openbox() and openmorebox() take the same path: beginBatch() checks and clears, rollBatch()
// resolves the chests one by one through rollweqpons(), the hero is told how many chests are left,
// and finishBatch() triggers the opening animation. Rewards are paid during the rolling, before
// that trigger. start() has to run first: it finds the camera, whose run record holds the coins
// and counters, and loads the equipment table.
constexpr int32_t kPlainCoins = 10;
constexpr int32_t kPieceDraws = 25;  // of every 100 chest draws, this many give a piece
constexpr int32_t kGuaranteeEvery = 40;
constexpr int32_t kFreeChestEvery = 10;
constexpr int32_t kRichEvery = 100;
constexpr int32_t kRichBonus = 30;

void addTo(int32_t& counter, int64_t amount) {
    // The sum is taken in 64 bits and clamped, so a counter at the 32-bit limit stays there
    // instead of wrapping.
    counter = engine::clamp32(int64_t{counter} + amount);
}

}  // namespace

void boxcontrol::start() {
    if (engine::GameObject* hero = heroRoot_.shown()) player = hero->handle();
    weapitem.assign(kLargeBatch, Weaponsinfo{});
    // run() reaches the record through `game`, so this must come before the first use of run().
    if (engine::GameObject* camera = camera_.shown()) game = camera->handle();
    if (RunRecord* r = run()) r->weaponsNumber = 0;
    try {
        weap = loadWeaponsItems(world().resources());
    } catch (const engine::DataError& e) {
        // The page carries on without the table; while weap is null, beginBatch() refuses to open
        // anything.
        world().log().line(e.what());
    }
    White = kQualityColors[0];
    Green = kQualityColors[1];
    Blue = kQualityColors[2];
    Purple = kQualityColors[3];
    Glod = kQualityColors[4];
    colors = {White, Green, Blue, Purple, Glod};
    // The opening plays while the run is paused for the shop.
    if (engine::GameObject* chest = box.get())
        if (auto* animator = chest->get<engine::Animator>()) animator->unscaledTime = true;
}

void boxcontrol::update() {
    refresh();
}

void boxcontrol::refresh() {
    const std::array<const engine::Ref<engine::UiToggle>*, 5> toggles{&toggle1, &toggle2, &toggle3,
                                                                      &toggle4, &toggle5};
    const std::array<int32_t*, 5> callbacks{&callback1, &callback2, &callback3, &callback4,
                                            &callback5};
    // converts() reads the callbacks by quality, so toggle1 stands for quality 0 and toggle5 for
    // quality 4. A missing toggle counts as off.
    for (size_t i = 0; i < toggles.size(); ++i) {
        const engine::UiToggle* t = toggles[i]->get();
        *callbacks[i] = t && t->isOn ? 1 : 0;
    }
    if (playerFSM* h = hero()) boxnumber = h->parameter.boxnumber;
    if (RunRecord* r = run()) boxlv = chestTier(r->LvNumber);
}

bool boxcontrol::message(std::string_view name) {
    if (name == "openbox") return openbox(), true;
    if (name == "openmorebox") return openmorebox(), true;
    if (name == "openboxpage") return openboxpage(), true;
    if (name == "ShowOpenResult") return ShowOpenResult(), true;
    if (name == "CloseOpenResult") return CloseOpenResult(), true;
    return false;
}

RunRecord* boxcontrol::run() const {
    engine::GameObject* camera = game.get();
    if (!camera) return nullptr;
    // The record is looked up again only when `game` names an object other than the cached
    // reference's owner.
    if (run_.owner() != camera->handle()) run_ = refAs<RunRecord>(*camera);
    return run_.get();
}

boxcontrol::boxcontrol() : hero_(*this, scenepath::kHeroBody) {}
boxcontrol::~boxcontrol() = default;

playerFSM* boxcontrol::hero() const {
    // The hero counts from the first frame of the page, when `player` is set.
    return player.get() ? hero_.get() : nullptr;
}

void boxcontrol::openboxpage() {
    setShown(openButton, true);
    setShown(opencloseButton, true);
}

void boxcontrol::setControlsShown(bool shown, bool allOpenControls) {
    setShown(openButton, shown);
    for (engine::ObjectHandle b : Buttons) setShown(b, shown);
    if (!allOpenControls) return;
    setShown(openMoreButton, shown);
    setShown(opencloseButton, shown);
}

bool boxcontrol::beginBatch() {
    // Makes the batch use the hero's present chest count and toggles rather than the copies from
    // the last update.
    refresh();
    // The openers dereference run() and hero() unchecked afterwards and rely on this test.
    if (boxnumber <= 0 || !run() || !hero() || !weap) return false;
    setControlsShown(false, true);
    if (weapitem.size() < static_cast<size_t>(kLargeBatch)) weapitem.resize(kLargeBatch);
    // Emptying the slots keeps a larger earlier batch from showing behind a smaller one.
    std::fill(weapitem.begin(), weapitem.end(), Weaponsinfo{});
    if (engine::UiText* t = tip.get()) t->gameObject().setActive(false);
    return true;
}

void boxcontrol::rollBatch(int32_t chests) {
    makeRoomForResults(*run(), chests);
    batchSize_ = chests;
    for (int32_t number = 0; number < chests; ++number) rollweqpons(number);
}

void boxcontrol::finishBatch() {
    if (engine::GameObject* chest = box.get())
        if (auto* animator = chest->get<engine::Animator>()) animator->setTrigger("open");
}

// The guarantee counter grows after a batch of 10 is rolled and before a batch of 100, so a
// guarantee that comes due inside a large batch applies within it.
void boxcontrol::openbox() {
    if (!beginBatch()) return;
    RunRecord& r = *run();
    int32_t left = 0;
    if (boxnumber > kSmallBatch) {
        rollBatch(kSmallBatch);
        left = boxnumber - kSmallBatch;
        if (r.Guarantee == 1) addTo(r.GuaranteeBoxN, kSmallBatch);
        // With 25 chests, 10 are rolled and 15 are left, or 16 with this free one.
        if (r.tennext == 1) addTo(left, 1);
    } else {
        rollBatch(boxnumber);
        if (r.Guarantee == 1) addTo(r.GuaranteeBoxN, boxnumber);
        if (r.tennext == 1) {
            addTo(r.tenBoxN, boxnumber);
            // A batch here is at most 10 chests, so a count that starts below 10 earns one free
            // chest at most: 7 counted and 5 opened make 12, which leaves 1 chest and a count of
            // 2.
            if (r.tenBoxN >= kFreeChestEvery) {
                left = 1;
                r.tenBoxN -= kFreeChestEvery;
            }
        }
    }
    hero()->clean_boxnumber(left);
    finishBatch();
}

void boxcontrol::openmorebox() {
    if (!beginBatch()) return;
    RunRecord& r = *run();
    int32_t left = 0;
    if (boxnumber > kLargeBatch) {
        if (r.Guarantee == 1) addTo(r.GuaranteeBoxN, kLargeBatch);
        // Added before `left` is taken from boxnumber: 130 chests become 140, and 40 are left
        // after the batch.
        if (r.tennext == 1) addTo(boxnumber, kFreeChestEvery);
        rollBatch(kLargeBatch);
        left = boxnumber - kLargeBatch;
    } else {
        if (r.Guarantee == 1) addTo(r.GuaranteeBoxN, boxnumber);
        rollBatch(boxnumber);
        if (r.tennext == 1) {
            addTo(r.tenBoxN, boxnumber);
            if (r.tenBoxN >= kFreeChestEvery) {
                // A large batch can earn several free chests: 8 counted and 95 opened make 103, so
                // 10 are left and 3 stay counted.
                left = r.tenBoxN / kFreeChestEvery;
                r.tenBoxN %= kFreeChestEvery;
            }
        }
    }
    hero()->clean_allbox(left);
    finishBatch();
}

// Every draw comes from the run's one generator: generators seeded afresh from the clock for
// each draw repeat one another whenever two draws fall within one clock tick.
int32_t boxcontrol::getQuality() {
    RunRecord* r = run();
    if (!r) return 0;
    // While the guarantee is on, the counter grows with the chests opened but is spent only by
    // those that roll a piece, since coin chests never ask for a quality. A large batch that
    // raises it from 0 to 100 makes its first two pieces top quality and leaves 20.
    if (r->Guarantee == 1 && r->GuaranteeBoxN >= kGuaranteeEvery) {
        r->GuaranteeBoxN -= kGuaranteeEvery;
        return kTopQuality;
    }
    const int32_t tier = boxlv + (r->boxGod == 1 ? 1 : 0);
    return qualityOfDraw(tier, world().random().range(0, 1000));
}

bool boxcontrol::converts(int32_t quality) const {
    const std::array<int32_t, 5> on{callback1, callback2, callback3, callback4, callback5};
    return quality >= 0 && quality < kQualityCount && on[static_cast<size_t>(quality)] == 1;
}

void boxcontrol::rollweqpons(int32_t number) {
    RunRecord* r = run();
    if (!r || !weap) return;
    engine::Random& random = world().random();
    const int32_t h = random.range(0, 100);
    if (h >= kPieceDraws) return payCoins(number, kPlainCoins, 0);
    // The quality is settled before the conversion test, so a guaranteed piece that is converted
    // to coins still uses up its guarantee.
    const int32_t q = getQuality();
    // A converted piece pays what recycling it would.
    if (converts(q)) return payCoins(number, recycleValue(q), q);
    // The draw that decided on a piece, 0 to 24 at this point, also picks the table row.
    const auto row = static_cast<size_t>(rollableRow(h));
    if (row >= weap->dataArray.size()) return;
    Weaponsinfo piece = rollPiece(weap->dataArray[row], q, r->LvNumber, random);
    if (addPiece(r->CequipData, piece, r->coins).outcome == AddOutcome::Recycled) {
        if (engine::UiText* t = tip.get()) {
            t->text = kInventoryFullTip;
            t->gameObject().setActive(true);
        }
    }
    // A piece recycled for lack of room is still listed as the chest's result.
    record(number, std::move(piece));
}

void boxcontrol::payCoins(int32_t number, int32_t amount, int32_t quality) {
    // rollweqpons() has already checked the run and the table, which are used here without a test.
    RunRecord& r = *run();
    if (static_cast<size_t>(kCoinRow) >= weap->dataArray.size()) return;
    Weaponsinfo result = coinResult(weap->dataArray[kCoinRow], amount, quality);
    addTo(r.coins, amount);
    if (r.richT == 1) {
        addTo(r.richTN, amount);
        // From a count of 95, a payout of 10 makes 105: 30 extra coins are paid and 5 stay
        // counted. The bonus itself is not counted, and the result card keeps the plain amount.
        if (r.richTN >= kRichEvery) {
            addTo(r.coins, kRichBonus);
            r.richTN -= kRichEvery;
        }
    }
    record(number, std::move(result));
}

// weapitem keeps the batch in its own order, coins included, so the page's cards show the
// batch just opened even when earlier results are still listed ahead of it.
void boxcontrol::record(int32_t number, Weaponsinfo result) {
    // The list takes its entry first, because the move below gives the contents of `result` away.
    appendResult(*run(), result);
    if (number >= 0 && static_cast<size_t>(number) < weapitem.size())
        weapitem[static_cast<size_t>(number)] = std::move(result);
}

}  // namespace leaf
