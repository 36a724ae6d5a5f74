// The run's rewarded-advert offers: the object carrying them, the continue-offer window, and the
// watch buttons added to the coins-short window, the death page and the talent draw.
#pragma once

#include "content/run/run_ui.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kContinueOfferPath = "Canvas/adv";
inline constexpr const char* kContinueWatchPath = "Canvas/adv/panel/initbtn";
inline constexpr const char* kContinueDeclinePath = "Canvas/adv/panel/noAds";
inline constexpr const char* kCoinsWatchPath = "Canvas/shoppage/adsWindows/panel/initbtn";
inline constexpr const char* kDeathWatchPath = "Canvas/deadpage/window/initbtn";
inline constexpr const char* kTalentWatchPath = "Canvas/tianfu/Talentbox/UpdateButton";

// Builds the offers over the pages of `ui`, once the hero exists (its `adv` is the continue
// window). Throws engine::DataError when the platform configuration cannot be read.
void buildAdPages(engine::World& world, const RunUi& ui);

}  // namespace content
