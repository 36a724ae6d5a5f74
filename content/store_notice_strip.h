// The strip across the top of every scene that tells the player the save store is in trouble.
#pragma once

#include "engine/core/world.h"

namespace content {

inline constexpr const char* kStoreNoticeCanvas = "StoreNoticeCanvas";
inline constexpr const char* kStoreNoticeStripPath = "StoreNoticeCanvas/strip";

// Builds the strip, hidden, over everything the scene built before it; the object that shows it
// has no rectangle, so nothing of it stands in the way of a click.
void buildStoreNotice(engine::World& world);

// The builder followed by the strip, so that every scene has it on top.
engine::SceneBuilder withStoreNotice(engine::SceneBuilder build);

}  // namespace content
