// The desktop stand-in's rewarded video: a page of its own over everything, with a title, what
// the view pays (as the listener describes it), a bar and a countdown to the reward in unscaled
// time, so a paused run still plays it; it reports a view watched to the end exactly once.
// Escape skips it (forfeiting the reward); once it has paid, Enter closes it too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {

inline constexpr const char* kAdOverlayName = "AdOverlay";
inline constexpr float kStandInVideoSeconds = 5;

class RewardedOverlay : public engine::Behaviour {
public:
    engine::ObjectHandle listener;  // receives "OnReward" once the countdown has run out
    float seconds = kStandInVideoSeconds;
    engine::Ref<engine::UiText> countdown;
    engine::Ref<engine::UiText> reward;  // what the view pays
    engine::ObjectHandle progress;       // the bar, scaled by the share watched
    engine::ObjectHandle closeButton;

    void awake() override;
    void update() override;
    // The close button: leaving before the end forfeits the reward.
    void close();

    bool rewarded() const { return rewarded_; }

private:
    double startedAt_ = 0;
    bool rewarded_ = false;
};

// Builds the overlay as a root of its own, created last so that it is drawn and hit above every
// page. Its countdown label is "countdown", its reward line "reward" and its close button
// "close".
engine::GameObject& buildRewardedOverlay(engine::World& world, engine::ObjectHandle listener,
                                         float seconds);

}  // namespace leaf
