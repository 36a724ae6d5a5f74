// The game in a browser page: the desktop's windowed start, with the page's animation frames
// for its loop, IndexedDB under the store, the phone's share sheet, the page's downloads for the
// files the player keeps, the page's own text input over a focused text field, and a page of its
// own when the player quits. The page's address takes the command line's replay settings:
// ?seed=N seeds the run, ?scene=NAME starts in another scene, ?script=NAME plays
// assets/demo/NAME.txt, ?autoplay=1 lets the built-in player play, and ?frames=N runs N ticks
// as fast as the page allows, then holds that frame on screen (as --screenshot draws it).
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/data_check.h"
#include "app/failure_text.h"
#include "app/render_setup.h"
#include "app/scenes.h"
#include "app/services.h"
#include "content/input_script.h"
#include "content/player/player_policy.h"
#include "content/scenes.h"
#include "content/script_player.h"
#include "engine/core/data_root.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/store/reopening_store.h"
#include "engine/store/store_error.h"
#include "frontend/browser/browser_download.h"
#include "frontend/browser/browser_share.h"
#include "frontend/browser/browser_storage.h"
#include "frontend/browser/browser_text_field.h"
#include "frontend/desktop_platform.h"
#include "frontend/window_front_end.h"
#include "game/services/platform_config.h"

// Links in what the SDL build needs of the page's runtime (web/page_library.js).
extern "C" void leafroad_page_runtime();

namespace {

// Where the build puts the bundle's data and its Chinese font in the page's file system.
constexpr const char* kBundledData = "/";
constexpr const char* kBundledFont = "/fonts/cjk.ttf";

// clang-format off
EM_JS(void, pageStarted, (), {
    if (Module.onGameStarted) Module.onGameStarted();
});

EM_JS(void, pageEnded, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});

EM_JS(void, pageFailed, (const char* why), {
    if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(why));
});

// A name of letters, digits and underscores from the page's address, or "".
EM_JS(char*, pageName, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return allocateUTF8(value !== null && /^[A-Za-z0-9_]{1,40}$/.test(value) ? value : "");
});

EM_JS(void, pageFramesDone, (), {
    if (Module.onFramesDone) Module.onFramesDone();
});

// A whole number from the page's address, or -1.
EM_JS(double, pageSetting, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value !== null && /^[0-9]{1,15}$/.test(value) ? Number(value) : -1;
});
// clang-format on

class BrowserGame {
public:
    BrowserGame() { content::registerScenes(world_); }

    // `storageKept` is false when the page may keep nothing (IndexedDB refused): the game then
    // plays from memory, and the store's notice says that progress cannot be saved.
    void start(bool storageKept) {
        // The console is the page's log.
        app::keepLogInMemory(world_, true);
        if (storageKept) {
            app::openStore(world_, frontend::kBrowserDataFolder,
                           frontend::browserStoreFileSystem());
        } else {
            const engine::StoreError refused(
                "the browser keeps no storage for this page (IndexedDB is refused)",
                engine::StoreFault::ReadOnly);
            world_.setStore(std::make_shared<engine::ReopeningStore>(
                [refused]() -> std::unique_ptr<engine::CachedStore> { throw refused; }, refused));
        }
        if (world_.storeKeeper().troubled()) world_.log().line(world_.storeKeeper().problem());
        const double seed = pageSetting("seed");
        app::seedRandom(world_, seed >= 0 ? std::optional<uint64_t>(static_cast<uint64_t>(seed))
                                          : std::nullopt);
        if (const std::string script = setting(pageName("script")); !script.empty())
            content::startScript(world_, content::readInputScript(world_.resources().root() /
                                                                  "demo" / (script + ".txt")));
        else if (pageSetting("autoplay") == 1)
            content::startPlayerPolicy(world_, {});
        if (const double frames = pageSetting("frames"); frames >= 0)
            replayTicks_ = static_cast<long>(frames);
        sprites_ = app::loadSprites(world_.resources().root());
        std::vector<std::string> errors = content::checkData(world_);
        errors.insert(errors.end(), sprites_.errors.begin(), sprites_.errors.end());
        if (!errors.empty()) throw engine::DataError("the game's data", "", errors.front());
        platform_.emplace(world_, leaf::loadPlatformConfig().playTime.dailyMinutes);
        share_.emplace(world_);
        platform_->shareWith(*share_);
        // A replay the player keeps (导出) is the page's download.
        world_.platform()->keepFile = frontend::downloadFile;
        setup_ = app::renderSetup(kBundledFont, sprites_.catalogue, world_);
        window_ = std::make_unique<frontend::WindowFrontEnd>(world_, setup_);
        textField_.emplace(window_->pointer());
        const app::SceneList scenes = app::availableScenes(world_);
        std::string scene = setting(pageName("scene"));
        if (std::find(scenes.names.begin(), scenes.names.end(), scene) == scenes.names.end())
            scene = scenes.defaultScene;
        world_.loadSceneNow(scene);
    }

    bool frame() {
        // What was typed in the page reaches the field before this frame's keys leave it.
        textField_->frame();
        if (!replayTicks_) return window_->frame();
        // A replay ticks ahead of real time, a second of game time a frame, to its last tick.
        if (!window_->pumpEvents()) return false;
        for (int i = 0; i<kReplayTicksPerFrame&& * replayTicks_> 0 && !world_.quitRequested();
             ++i, --*replayTicks_)
            world_.tick(engine::Time::kFixedStep);
        window_->drawFrame();
        if (*replayTicks_ == 0 && !replayDone_) {
            replayDone_ = true;
            pageFramesDone();
        }
        return true;
    }

    void end() {
        textField_.reset();
        window_.reset();
        world_.flushStore();
        frontend::saveBrowserStorage();
    }

private:
    static constexpr int kReplayTicksPerFrame = 60;

    static std::string setting(char* allocated) {
        std::string value(allocated);
        std::free(allocated);
        return value;
    }

    engine::World world_;
    std::optional<long> replayTicks_;
    bool replayDone_ = false;
    app::LoadedSprites sprites_;
    frontend::RenderSetup setup_;
    std::optional<frontend::DesktopPlatform> platform_;
    std::optional<frontend::BrowserShare> share_;
    std::unique_ptr<frontend::WindowFrontEnd> window_;
    std::optional<frontend::BrowserTextField> textField_;
};

BrowserGame* game = nullptr;

void stopWith(const std::string& why) {
    emscripten_cancel_main_loop();
    std::fprintf(stderr, "leafroad: %s\n", why.c_str());
    pageFailed(why.c_str());
}

void frame(void*) {
    try {
        if (game->frame()) return;
        emscripten_cancel_main_loop();
        game->end();
        pageEnded();
    } catch (...) {
        stopWith(app::whyItStopped());
    }
}

void begin(bool storageKept) {
    try {
        game->start(storageKept);
    } catch (...) {
        stopWith(app::whyItStopped());
        return;
    }
    pageStarted();
    // One frame per animation frame of the page, which the browser paces to the display.
    emscripten_set_main_loop_arg(frame, nullptr, 0, 0);
}

}  // namespace

int main() {
    leafroad_page_runtime();
    setenv(engine::kDataRootEnv, kBundledData, 1);
    game = new BrowserGame();
    frontend::loadBrowserStorage(begin);
    return 0;
}
