// Walking object trees for the sprite names they show.
#include "engine/render/sprite_references.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/elements.h"

namespace engine {

namespace {

// Walks an object tree depth first and lists the sprite names its components hold, each with the
// path of the object it was found on. spritesUsedBy starts the walk with the root's own name as
// the path, and missingSprites then compares such a list with the catalogue. The list keeps
// repeats, which are dropped only when messages are made.
void collect(const GameObject& obj, const std::string& path, std::vector<SpriteReference>& out) {
    auto add = [&](const std::string& name, const char* what) {
        // An empty name draws nothing and so is no reference.
        if (!name.empty()) out.push_back({name, path + ": " + what});
    };
    obj.forEachComponent([&](Component& c) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(&c)) add(s->sprite, "SpriteRenderer");
        if (auto* i = dynamic_cast<UiImage*>(&c)) add(i->sprite, "UiImage");
        if (auto* u = dynamic_cast<CharacterUnit*>(&c)) {
            add(u->body, "CharacterUnit body");
            for (const auto& n : u->cloth) add(n, "CharacterUnit cloth");
            for (const auto& n : u->hair) add(n, "CharacterUnit hair");
            for (const auto& n : u->items) add(n, "CharacterUnit items");
        }
        // An animator may have no controller yet, hence the null test.
        if (auto* a = dynamic_cast<Animator*>(&c); a && a->controller)
            for (const auto& [state, clip] : a->controller->states)
                for (const auto& f : clip.frames) add(f, "Animator state");
    });
    // A handle can give null, and such a child is skipped with its subtree.
    for (ObjectHandle h : obj.children())
        if (const GameObject* child = h.get()) collect(*child, path + "/" + child->name(), out);
}

}  // namespace

std::vector<SpriteReference> spritesUsedBy(const GameObject& root) {
    std::vector<SpriteReference> out;
    collect(root, root.name(), out);
    return out;
}

std::vector<std::string> missingSprites(const std::vector<SpriteReference>& refs,
                                        const SpriteCatalogue& catalogue,
                                        const std::string& source) {
    std::vector<std::string> out;
    std::set<std::string> told;
    // Only a missing name gets into told, and only its first place is reported: one used by three
    // objects gives one message.
    for (const auto& r : refs)
        if (!catalogue.has(r.name) && told.insert(r.name).second)
            out.push_back(source + ": " + r.where + ": sprite \"" + r.name +
                          "\" is not in sprites.json");
    return out;
}

}  // namespace engine
