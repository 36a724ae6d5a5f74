// The data check: everything the game loads, read once, with every problem reported.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite_catalogue.h"

namespace app {

// The sprite catalogue under the assets root, with the errors reading it.
struct LoadedSprites {
    engine::SpriteCatalogue catalogue;
    std::vector<std::string> errors;
};
LoadedSprites loadSprites(const std::filesystem::path& assetsRoot);

// Content's tables and configuration, the sprite catalogue, every sprite name that the data
// assets, the animations and the built scenes use, the sound clips the scenes play, and the
// text font. Empty when all is well.
std::vector<std::string> checkAllData(const std::string& fontSetting);

}  // namespace app
