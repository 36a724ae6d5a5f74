// The names and paths of the scene objects that rules look each other up by. The run scene
// builds its objects under these names, so renaming one here renames it for every rule at once.
#pragma once

#include <string_view>

namespace leaf::scenepath {

// The run controller's object.
inline constexpr std::string_view kRunControl = "Main Camera";
// The hero's root object, whose position the units approach.
inline constexpr std::string_view kHeroRoot = "3";
// A unit's body under its root: the hero's and each enemy's state machine live there.
inline constexpr std::string_view kUnitBody = "UnitRoot";
// The hero's body, from the scene's top.
inline constexpr std::string_view kHeroBody = "3/UnitRoot";

}  // namespace leaf::scenepath
