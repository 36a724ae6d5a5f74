// The hub's lucky wheel: a spin costs 100 gold leaves and draws its prize at once; a halo then
// runs round the prize slots, fast and then slowing, and the prize is granted where it stops.
// The drawn prize is recorded when the spin is paid for, so leaving the panel mid-spin grants it
// at once, and a game closed mid-spin grants it at its next start.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/elements.h"

namespace leaf {

class RotaryTablePanel : public engine::Behaviour {
public:
    engine::ObjectHandle Btn1, Btn2, Btn3;  // the panel's other buttons, hidden during a spin
    engine::Ref<engine::UiText> gold_number;
    engine::ObjectHandle drawBtn;
    engine::ObjectHandle rewardImgTran;  // its children in order are the prize slots
    engine::ObjectHandle HaloImgTransform;
    std::vector<engine::ObjectHandle> rewardTransArr;
    bool isInitState = false;
    bool drawEnd = false;      // the halo has stopped on the prize
    bool drawWinning = false;  // the spin has slowed down: the halo may stop on the prize
    float rewardTime = 0.8f;   // seconds between two halo steps
    float rewardTiming = 0;    // seconds since the last step
    int32_t haloIndex = 0;
    int32_t rewardIndex = 0;
    bool isOnClickPlaying = false;

    void start() override;
    void update() override;
    // Leaving the hub mid-spin grants the prize now.
    void onDestroy() override;

    // The draw button: pays for a spin and draws its prize.
    void OnClickDrawFun();
    // Whether the draw button would pay for a spin now.
    bool canSpin() const;
    // Puts the halo on slot `index`; a landed spin there grants its prize.
    void SetHaloPos(int32_t index);
    // The panel is closed: a spin under way ends here, with its prize granted at once.
    void leave();

private:
    engine::Routine StartDrawAni(uint32_t spin);
    void showButtons(bool shown);
    void land();

    uint32_t spin_ = 0;  // counts spins, so a speed routine of an ended spin stops on its own
};

}  // namespace leaf
