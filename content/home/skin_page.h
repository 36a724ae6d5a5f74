// The hub's skin page: six skin cards three to a page with their locks and bonuses, the shard
// exchange and the code-entry dialog.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {
class FirstPageControl;
}

namespace content {

// The hub's entry button to the skin page.
inline constexpr const char* kSkinEntryPath = "Canvas (1)/skins";
inline constexpr const char* kSkinPagePath = "Canvas (1)/skinpage";
// Card n is kSkinCardPathHead + n; pressing it chooses skin n.
inline constexpr const char* kSkinCardPathHead = "Canvas (1)/skinpage/window/cards/card";
inline constexpr const char* kSkinExchangePath = "Canvas (1)/skinpage/window/exchange";
inline constexpr const char* kSkinShardsPath = "Canvas (1)/skinpage/window/HeroStrone";
inline constexpr const char* kSkinCodeButtonPath = "Canvas (1)/skinpage/window/code";
inline constexpr const char* kSkinChosenPath = "Canvas (1)/skinpage/window/chosen";
inline constexpr const char* kCodeDialogPath = "Canvas (1)/skinpage/redemptionbox";
inline constexpr const char* kCodeFieldPath = "Canvas (1)/skinpage/redemptionbox/panel/field";
inline constexpr const char* kCodeRedeemPath = "Canvas (1)/skinpage/redemptionbox/panel/redeem";
inline constexpr const char* kSkinTipsPath = "Canvas (1)/skinpage/tipsbox";
inline constexpr const char* kSkinTipsTextPath = "Canvas (1)/skinpage/tipsbox/panel/text";

// Builds the page hidden with the hub's entry button to it, and fills the hub controller's skin
// models. Throws engine::DataError when the skin models or the code configuration are unusable.
engine::GameObject& buildSkinPage(engine::World& world, engine::GameObject& canvas,
                                  leaf::FirstPageControl& hub);

}  // namespace content
