// The shop page shown when the hero meets the travelling shop: its title and the leave button,
// and the shop's chest buttons.
#pragma once

#include "engine/core/handle.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// The leave button, for players that press it through the pointer.
inline constexpr const char* kShopLeavePath = "Canvas/shoppage/leave";

struct ShopPage {
    engine::ObjectHandle page;
    engine::ObjectHandle openboxButton;
    engine::ObjectHandle openboxcloseButton;
};

// Builds the hidden page "shoppage" under the canvas. Leaving ends the stop of the shop on the
// road. The chest buttons wait, out of sight, for the chest page that lays them out.
ShopPage buildShopPage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
