// Spinning the lucky wheel.
#include "game/home/RotaryTablePanel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "game/data/wallet.h"
#include "game/home/wheel_prizes.h"

namespace leaf {

namespace {

// Seconds per halo step before the first spin; after a landing the halo stands still instead.
constexpr float kIdleStep = 0.6f;
constexpr float kFirstStep = 0.8f, kStepChange = 0.1f, kCurveWait = 0.1f;
// Seven cuts of 0.1 take the step from 0.8 to about 0.1 seconds, and five rises bring it back to
// about 0.6. An eighth cut would bring it to about 0, moving the halo on every frame.
constexpr int kSpeedUps = 7, kSlowDowns = 5;
constexpr float kFastHold = 2.0f, kSlowHold = 1.0f;

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* obj = h.get()) obj->setActive(shown);
}

// Moves `halo` onto `slot`: UI objects by their rectangles' placement, others by position.
void putOn(engine::GameObject& halo, const engine::GameObject& slot) {
    auto* to = halo.get<engine::UiRect>();
    const auto* from = slot.get<engine::UiRect>();
    // Both objects need a rectangle for this branch; a mixed pair is placed by local position
    // below.
    if (to && from) {
        to->x = from->x, to->y = from->y;
        to->anchorX = from->anchorX, to->anchorY = from->anchorY;
        to->pivotX = from->pivotX, to->pivotY = from->pivotY;
        return;
    }
    halo.transform.localPosition = slot.transform.localPosition;
}

}  // namespace

void RotaryTablePanel::start() {
    if (engine::GameObject* button = drawBtn.get())
        if (auto* b = button->get<engine::UiButton>())
            b->onClick.push_back([this] { OnClickDrawFun(); });
    rewardTransArr.clear();
    if (engine::GameObject* slots = rewardImgTran.get())
        for (engine::ObjectHandle child : slots->children()) rewardTransArr.push_back(child);
    rewardTime = kIdleStep;
    rewardTiming = 0;
    isOnClickPlaying = drawEnd = drawWinning = false;
    // A spin the game was closed in the middle of pays out now, when the panel is first shown.
    grantWheelPrize(world());
}

void RotaryTablePanel::update() {
    if (engine::UiText* label = gold_number.get())
        label->text = std::to_string(balance(world().store(), Currency::GoldLeaves));
    if (isOnClickPlaying) showButtons(false);
    // After a landing drawEnd holds the halo on its prize until the next paid spin clears it.
    if (drawEnd || rewardTransArr.empty()) return;
    rewardTiming += world().time().deltaTime;
    if (rewardTiming < rewardTime) return;
    // The time left over is dropped, so a frame moves the halo by one slot at most. It therefore
    // visits each slot in turn and cannot jump over the prize, even when a frame is long.
    rewardTiming = 0;
    haloIndex = (haloIndex + 1) % static_cast<int32_t>(rewardTransArr.size());
    SetHaloPos(haloIndex);
}

// Repeats the conditions of OnClickDrawFun without paying, so a change to one belongs in the
// other.
bool RotaryTablePanel::canSpin() const {
    return !isOnClickPlaying && !rewardTransArr.empty() &&
           balance(world().store(), Currency::GoldLeaves) >= balanceOf(world()).wheel.spinPrice;
}

void RotaryTablePanel::OnClickDrawFun() {
    if (isOnClickPlaying || rewardTransArr.empty()) return;
    // The price and the drawn prize land in one commit, so the store never holds one without
    // the other.
    engine::StoreAction action(world());
    if (!spend(world().store(), Currency::GoldLeaves, balanceOf(world()).wheel.spinPrice)) return;
    // The result is fixed here, before the halo speeds up; the animation only reveals it. The
    // number is a position among the children of rewardImgTran, so their order decides where the
    // halo stops.
    rewardIndex = world().random().range(0, static_cast<int>(rewardTransArr.size()));
    recordWheelPrize(world(), rewardIndex);
    world().log().line("开始抽奖，本次抽奖随机到的ID是：" + std::to_string(rewardIndex));
    // Clearing drawEnd lets update move the halo again, from the slot where it last stood.
    drawEnd = drawWinning = false;
    isOnClickPlaying = true;
    world().startRoutine(gameObject(), StartDrawAni(++spin_));
}

// Changes only the pace and, at the end, drawWinning; update does the moving. The waits add up to
// about 4.2 seconds: 0.1 + 0.6 + 2.0 while speeding up, then 0.1 + 0.4 + 1.0 while slowing down.
engine::Routine RotaryTablePanel::StartDrawAni(uint32_t spin) {
    // Each wait may outlive the spin (the panel left, a new spin begun): then this curve stops.
    auto over = [this, spin] { return spin != spin_ || !isOnClickPlaying; };
    rewardTime = kFirstStep;
    co_await engine::waitSeconds(kCurveWait);
    for (int i = 1; i <= kSpeedUps; ++i) {
        if (over()) co_return;
        rewardTime -= kStepChange;
        co_await engine::waitSeconds(i < kSpeedUps ? kCurveWait : kFastHold);
    }
    if (over()) co_return;
    co_await engine::waitSeconds(kCurveWait);
    for (int i = 1; i <= kSlowDowns; ++i) {
        if (over()) co_return;
        rewardTime += kStepChange;
        co_await engine::waitSeconds(i < kSlowDowns ? kCurveWait : kSlowHold);
    }
    if (over()) co_return;
    // The halo now keeps its pace of about 0.6 seconds until it reaches rewardIndex, one full lap
    // at most: with 10 slots, up to about 6 seconds more.
    drawWinning = true;
}

void RotaryTablePanel::SetHaloPos(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(rewardTransArr.size())) return;
    engine::GameObject* halo = HaloImgTransform.get();
    engine::GameObject* slot = rewardTransArr[static_cast<size_t>(index)].get();
    if (halo && slot) putOn(*halo, *slot);
    // Tested even when the halo or the slot object is gone, so a missing picture does not hold
    // back the prize.
    if (drawWinning && index == rewardIndex) land();
}

void RotaryTablePanel::land() {
    drawEnd = true;
    // With the flag down, update stops hiding the buttons, a running speed curve ends at its next
    // check, and onDestroy does not grant a second time.
    isOnClickPlaying = false;
    grantWheelPrize(world());
    showButtons(true);
}

void RotaryTablePanel::leave() {
    if (!isOnClickPlaying) return;
    haloIndex = rewardIndex;
    // Pretends the slowdown is over, so SetHaloPos lands on the prize slot through the same path
    // as a finished spin.
    drawWinning = true;
    SetHaloPos(haloIndex);
}

void RotaryTablePanel::onDestroy() {
    // Grants directly rather than through land, which would also show the buttons again. After a
    // landing or leave the flag is already down and nothing happens.
    if (isOnClickPlaying) grantWheelPrize(world());
}

void RotaryTablePanel::showButtons(bool shown) {
    for (engine::ObjectHandle h : {drawBtn, Btn1, Btn2, Btn3}) setShown(h, shown);
}

}  // namespace leaf
