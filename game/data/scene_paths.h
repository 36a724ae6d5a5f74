// The names and paths of the scene objects that rules look each other up by. The scenes build
// their objects under these names and the rules link to them by these names, so renaming one
// here renames it for every rule at once; a name changed on one side only shows as a link that
// does not resolve (engine/core/scene_link.h).
#pragma once

#include <string_view>

namespace leaf::scenepath {

// --- objects of a scene, looked up from the scene's top ---

// The run controller's object.
inline constexpr std::string_view kRunControl = "Main Camera";
// The hero's root object, whose position the units approach.
inline constexpr std::string_view kHeroRoot = "3";
// A unit's body under its root: the hero's and each enemy's state machine live there.
inline constexpr std::string_view kUnitBody = "UnitRoot";
// The hero's body, from the scene's top.
inline constexpr std::string_view kHeroBody = "3/UnitRoot";
// The hub controller's object, the hub's canvas.
inline constexpr std::string_view kHubControl = "Canvas (1)";
// The carry-over record between the title, the hub and a run.
inline constexpr std::string_view kCarryOver = "save";
// The run's music.
inline constexpr std::string_view kMusic = "music";
// The battle-mode area, which the goblin it brings fights in.
inline constexpr std::string_view kBattleArea = "inattackare";

// --- parts of an object, looked up under it ---

// A character's layered picture under its body.
inline constexpr std::string_view kCharacterLook = "Root";
// The point the hero's shots leave from, under its body.
inline constexpr std::string_view kAttackPoint = "attackarea";
// A unit's frozen look, shown while the freeze holds it.
inline constexpr std::string_view kFrozenLook = "bing";
// A card's or a slot's picture.
inline constexpr std::string_view kCardImage = "Image";
// A card's frame, blackened while the card is empty.
inline constexpr std::string_view kCardFrame = "box";
// A card's text line.
inline constexpr std::string_view kCardInfo = "info";
// A tool slot's tooltip card, and its name and description lines.
inline constexpr std::string_view kToolCard = "1";
inline constexpr std::string_view kToolCardName = "Text (Legacy)";
inline constexpr std::string_view kToolCardInfo = "Text (Legacy) (1)";
// A result card's picture of the piece.
inline constexpr std::string_view kResultPicture = "weapon";
// An info panel's picture, name, description, stat lines and quality.
inline constexpr std::string_view kPanelIcon = "icon";
inline constexpr std::string_view kPanelName = "name(text)";
inline constexpr std::string_view kPanelInfo = "info";
inline constexpr std::string_view kPanelStats = "shuxin";
inline constexpr std::string_view kPanelQuality = "quality";

}  // namespace leaf::scenepath
