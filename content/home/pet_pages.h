// The hub's pet pages: the pets page with the purchase buttons, the grid of cards, the catalogue
// preview and the way to take a pet into runs, and the cultivation page it opens.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {
class FirstPageControl;
}

namespace content {

// The hub's entry button to the pets page.
inline constexpr const char* kPetEntryPath = "Canvas (1)/pets";
inline constexpr const char* kPetPagePath = "Canvas (1)/petpage";
inline constexpr const char* kPetCultivationPath = "Canvas (1)/petpypage";
// Card n of the grid is kPetCardPathHead + n; its purchase button is that + "/buy".
inline constexpr const char* kPetCardPathHead = "Canvas (1)/petpage/window/grid/card";
inline constexpr const char* kPetTakePath = "Canvas (1)/petpage/window/take";
inline constexpr const char* kPetOpenCultivationPath = "Canvas (1)/petpage/window/cultivate";
inline constexpr const char* kPetRefinePath = "Canvas (1)/petpypage/window/xiliang";
inline constexpr const char* kPetAdvancePath = "Canvas (1)/petpypage/window/jinjie";

// Builds both pages hidden, with the hub's entry button to the pets page, and returns the pets
// page, which carries petscontrol. Throws engine::DataError when the pet catalogue is unusable.
engine::GameObject& buildPetPages(engine::World& world, engine::GameObject& canvas,
                                  leaf::FirstPageControl& hub);

}  // namespace content
