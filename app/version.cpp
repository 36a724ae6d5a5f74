// The version report, asking each library for the version it was loaded as.
#include "app/version.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <rapidjson/rapidjson.h>
#include <sqlite3.h>

#ifndef LEAFROAD_VERSION
#define LEAFROAD_VERSION "unknown"
#endif

namespace app {

namespace {

std::string dotted(const SDL_version& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace

std::string versionText() {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    std::string out = std::string("leafroad ") + LEAFROAD_VERSION + "\n";
    out += "SDL2 " + dotted(sdl) + "\n";
    out += "SDL2_image " + dotted(*IMG_Linked_Version()) + "\n";
    out += "SDL2_ttf " + dotted(*TTF_Linked_Version()) + "\n";
    out += "SDL2_mixer " + dotted(*Mix_Linked_Version()) + "\n";
    out += std::string("SQLite ") + sqlite3_libversion() + "\n";
    // RapidJSON is headers only, so the version it runs with is the one it was built with.
    out += "RapidJSON " RAPIDJSON_VERSION_STRING;
    return out;
}

}  // namespace app
