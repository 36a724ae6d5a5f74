// Probing the registered scenes.
#include "app/scenes.h"

#include "engine/core/world.h"

namespace app {

// Asks the world for three scene names in a fixed order and derives the default and its help note
// from those registered. The order carries meaning: "homepage" can only stand at the front, so
// looking there settles whether it exists.
SceneList availableScenes(const engine::World& world) {
    static const char* const kScenes[] = {"homepage", "Firstpage", "playscence"};
    SceneList list;
    for (const char* name : kScenes)
        if (world.hasScene(name)) list.names.emplace_back(name);
    if (list.names.empty()) {
        list.note = "No scene is built yet, so the game cannot start.";
    } else if (list.names.front() == "homepage") {
        list.defaultScene = "homepage";
        list.note = "The game starts in the title scene \"homepage\".";
    } else {
        // With only "Firstpage" and "playscence" registered, "Firstpage" becomes the default.
        list.defaultScene = list.names.front();
        list.note =
            "The game starts in the title scene \"homepage\"; it is not built yet, so "
            "the default for now is \"" +
            list.defaultScene + "\".";
    }
    return list;
}

}  // namespace app
