// The floating number every fighter shows when it is hit: a copy of a designer template whose
// first child carries the world text.
#pragma once

#include <string>

#include "engine/core/object_template.h"
#include "engine/util/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace leaf {

// Places a copy of `floatpoint` at `at` with no rotation and writes `text` into the world text
// of its first child; a null `text` keeps the template's own. Returns the copy, or nullptr when
// no template is set.
engine::GameObject* spawnFloatingNumber(engine::World& world, const engine::TemplateRef& floatpoint,
                                        engine::Vec3 at, const std::string* text);

}  // namespace leaf
