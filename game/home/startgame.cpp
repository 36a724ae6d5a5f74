// The title page: the skin bonuses reset, no hero left standing, and the way into the hub.
#include "game/home/startgame.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/home/wheel_prizes.h"

namespace leaf {

namespace {
constexpr const char* kHubScene = "Firstpage";
constexpr std::string_view kHero = scenepath::kHeroRoot;
}  // namespace

void startgame::start() {
    // The skin page sets these again when a skin is chosen; the health bonus and the pet stay,
    // so a run started before that carries the skin's health alone.
    if (save* carried = save::GameManagerInstance(world())) {
        carried->addattack = 0;
        carried->adddef = 0;
        carried->addref = 0;
    }
    // A wheel spin paid for in a game that was closed before the halo stopped pays out now.
    grantWheelPrize(world());
}

void startgame::update() {
    if (engine::GameObject* hero = world().find(kHero)) hero->setActive(false);
}

void startgame::StartGame() {
    if (save* carried = save::GameManagerInstance(world())) {
        carried->number = save::kNewRun;
        carried->startgame = 1;
    }
    world().loadScene(kHubScene);
}

void startgame::QuitGame() {
    world().requestQuit();
}

}  // namespace leaf
