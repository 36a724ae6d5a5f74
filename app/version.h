// What --version prints: the game's own version and those of the libraries it runs with.
#pragma once

#include <string>

namespace app {

// "leafroad 0.1.0" on the first line, then SDL2, its image, font and sound libraries, SQLite and
// RapidJSON, each as loaded at run time where the library can say so.
std::string versionText();

}  // namespace app
