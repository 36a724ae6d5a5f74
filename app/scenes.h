// Which of the game's scenes content has registered, and the default among them.
#pragma once

#include "app/options.h"

namespace engine {
class World;
}

namespace app {

// The title "homepage" is the default; while it is not built yet, the first of "Firstpage" and
// "playscence" that is.
SceneList availableScenes(const engine::World& world);

}  // namespace app
