// Where the game keeps what it writes for this user (the preference store, the log).
#pragma once

#include <filesystem>

namespace engine {

// $LEAFROAD_DATA_DIR if set, else $XDG_DATA_HOME/leafroad, else $HOME/.local/share/leafroad.
// The directory is created if missing; throws StoreError when it cannot be found or made.
std::filesystem::path userDataDir();

}  // namespace engine
