// The settlement page shown when a run ends: the message, the gold leaves gained and the button
// that leads on from the finished run.
#pragma once

#include "content/tuning/tuning.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

struct SettlementPage {
    engine::ObjectHandle page;  // the run controller's deadpage
    engine::Ref<engine::UiText> deadtext;
    engine::Ref<engine::UiText> deadnumber;
};

inline constexpr const char* kSettlementButtonPath = "Canvas/deadpage/window/again";

// The window leaves room under its button for the advert offer's button (content/run/ad_pages).
inline constexpr float kSettlementOfferTop = 548, kSettlementOfferHeight = 76;

// Builds the hidden page "deadpage" on `canvas`; the two labels sit where `text` and `number`
// place them on the canvas.
SettlementPage buildSettlementPage(engine::World& world, engine::GameObject& canvas,
                                   const LabelTuning& text, const LabelTuning& number);

}  // namespace content
