// The sprite names an object and its children show, so that a data check can find every name a
// scene or a template uses that the catalogue lacks.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class SpriteCatalogue;

struct SpriteReference {
    std::string name;
    std::string where;  // "Canvas/shoppage/icon: UiImage", for the message
};

// Sprite renderers, character layers and UI images of the object and its children (active or
// not), and the frames of their animators' clips.
std::vector<SpriteReference> spritesUsedBy(const GameObject& root);

// One message per reference the catalogue does not have, prefixed with `source`.
std::vector<std::string> missingSprites(const std::vector<SpriteReference>& refs,
                                        const SpriteCatalogue& catalogue,
                                        const std::string& source);

}  // namespace engine
