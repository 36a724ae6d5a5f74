// The goods on the shop page: three skill cards with their prices and buy buttons, the redraw
// button, the coins, and the window that opens when the coins are short.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// The first card's buy button and the redraw button, for players that press them through the
// pointer; the other cards are "skillbox2" and "skillbox3".
inline constexpr const char* kFirstBuyPath = "Canvas/shoppage/goods/skillbox1/buy";
inline constexpr const char* kRedrawPath = "Canvas/shoppage/goods/redraw";
inline constexpr const char* kShortOfCoinsPath = "Canvas/shoppage/adsWindows";

// Builds the goods on the shop page `page` and puts the shop's skill manager on it, which the
// shop and the run controller refresh when the page opens. Throws engine::DataError when
// tuning.json or animations.json cannot be read.
void buildShopGoods(engine::World& world, engine::GameObject& page);

}  // namespace content
