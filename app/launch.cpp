// Start-up and the choice of front end.
#include "app/launch.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/data_check.h"
#include "app/failure_text.h"
#include "app/history_command.h"
#include "app/options.h"
#include "app/render_setup.h"
#include "app/scenes.h"
#include "app/services.h"
#include "app/simulate_command.h"
#include "content/home/hub_scene.h"
#include "content/home/run_replay.h"
#include "content/input_script.h"
#include "content/player/player_policy.h"
#include "content/run/run_summary.h"
#include "content/scenes.h"
#include "content/script_player.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/platform/platform.h"
#include "engine/store/instance_lock.h"
#include "engine/store/preference_store.h"
#include "engine/store/store_error.h"
#include "frontend/contact_sheet.h"
#include "frontend/desktop_platform.h"
#include "frontend/font_locator.h"
#include "frontend/frame_stats.h"
#include "frontend/frontend_error.h"
#include "frontend/headless.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "frontend/window_front_end.h"
#include "game/data/balance.h"
#include "game/run/run_recorder.h"
#include "game/services/platform_config.h"

namespace app {

namespace {

// How long the last save waits for another program to let go of the store's lock.
constexpr double kExitLockWaitSeconds = 10;

void tell(const std::string& message) {
    std::fprintf(stderr, "leafroad: %s\n", message.c_str());
}

// Errors go to stderr and "data ok" to stdout, so a script can go by the exit code or by either
// stream.
int checkDataOnly(const Options& o) {
    std::vector<std::string> errors = checkAllData(o.font);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        // The count picks the ending: 1 gives "1 data error", 3 gives "3 data errors".
        std::fprintf(stderr, "%zu data error%s\n", errors.size(), errors.size() == 1 ? "" : "s");
        return 1;
    }
    std::printf("data ok\n");
    return 0;
}

bool sceneIsKnown(const Options& o, const SceneList& scenes) {
    // Tested apart from an unknown name, because a list of scenes to choose from would be empty
    // here.
    if (scenes.names.empty()) {
        tell("no scene is built yet, so there is nothing to start");
        return false;
    }
    for (const auto& n : scenes.names)
        if (n == o.scene) return true;
    std::string list;
    for (const auto& n : scenes.names) list += (list.empty() ? "" : ", ") + n;
    tell("unknown scene \"" + o.scene + "\"; the scenes are: " + list);
    return false;
}

// A bad data file stops the start with every problem named, rather than a crash later.
bool dataIsGood(engine::World& world, const std::vector<std::string>& spriteErrors) {
    // Both sources are joined before deciding, so one failed start names the problems of both. The
    // sprite errors come from the caller, which has loaded the catalogue for drawing anyway.
    std::vector<std::string> errors = content::checkData(world);
    errors.insert(errors.end(), spriteErrors.begin(), spriteErrors.end());
    if (errors.empty()) return true;
    tell("cannot start, because the data has errors (run with --check-data to see them all):");
    for (const auto& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
    return false;
}

int contactSheetOnly(const Options& o, engine::World& world) {
    LoadedSprites sprites = loadSprites(world.resources().root());
    if (!dataIsGood(world, sprites.errors)) return 1;
    frontend::SdlSession session(0);
    frontend::writeContactSheet(sprites.catalogue, frontend::findTextFont(o.font), o.contactSheet);
    return 0;
}

// The built-in player of headless runs, screenshots and --autoplay. Outside --headless it lingers
// on each page for a second, so that a picture taken meanwhile, or one watching, sees it.
content::PolicyOptions builtInPlayer(const Options& o) {
    content::PolicyOptions p;
    p.thinkTime = o.headless ? 0.0f : 1.0f;
    p.takeAds = o.takeAds;
    return p;
}

// The desktop keeps an exported file next to the data folder, and says where.
std::function<std::string(const std::string&, const std::string&)> keepBeside(
    const std::filesystem::path& folder) {
    return [folder](const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder.parent_path() / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        return out ? "已导出到 " + path.string() : "无法写入 " + path.string();
    };
}

// Plays a replay to its end without a window, or `frames` ticks when given; then the run's line.
void replayHeadless(engine::World& world, const content::RunReplay& replay, int frames) {
    const auto began = std::chrono::steady_clock::now();
    int ticks = 0;
    for (; (frames > 0 ? ticks < frames : !replay.done()) && !world.quitRequested(); ++ticks)
        world.tick(engine::Time::kFixedStep);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("%s\n", content::summaryLine(content::summarizeRun(world), world.sceneName(),
                                             world.time().time, ticks, took.count())
                            .c_str());
}

// A replay plays in a store of its own: the data folder is only read, for --replay's record.
int startReplay(engine::World& world, const Options& o) {
    const leaf::ReplayFile file = o.replayFile.empty() ? replayFromHistory(*o.replay, o.dataDir)
                                                       : leaf::loadReplayFile(o.replayFile);
    keepLogInMemory(world, o.logStderr);
    content::RunReplay& replay = content::startReplay(world, file.run, file.runSave);
    if (!o.script.empty()) content::startScript(world, content::readInputScript(o.script));
    LoadedSprites sprites = loadSprites(world.resources().root());
    if (!dataIsGood(world, sprites.errors)) return 1;
    frontend::DesktopPlatform platform(world, leaf::loadPlatformConfig().playTime.dailyMinutes);
    if (o.headless) {
        world.loadSceneNow(content::kHubScene);
        replayHeadless(world, replay, o.frames);
    } else if (!o.screenshot.empty()) {
        frontend::RenderSetup setup = renderSetup(o.font, sprites.catalogue, world);
        world.loadSceneNow(content::kHubScene);
        frontend::writeScreenshot(world, setup, o.frames, o.screenshot);
    } else {
        frontend::RenderSetup setup = renderSetup(o.font, sprites.catalogue, world);
        frontend::WindowFrontEnd window(world, setup, {}, {});
        world.loadSceneNow(content::kHubScene);
        frontend::FrameStats stats;
        window.run(o.stats ? &stats : nullptr);
        if (o.stats) std::printf("%s", stats.report().c_str());
    }
    return 0;
}

int start(engine::World& world, const Options& o, const SceneList& scenes,
          std::optional<engine::InstanceLock>& lock) {
    if (o.replay || !o.replayFile.empty()) return startReplay(world, o);
    if (!sceneIsKnown(o, scenes)) return 1;
    // Runs without a player keep their progress and their log in memory unless told where to
    // keep them, so a screenshot never touches, nor needs, the player's own data folder.
    const bool unattended = o.headless || !o.screenshot.empty();
    std::filesystem::path folder;  // also where the window keeps its place
    if (unattended && o.dataDir.empty()) {
        keepLogInMemory(world, o.logStderr);
    } else {
        folder = dataFolder(o.dataDir);
        std::string holder;
        lock = engine::InstanceLock::take(folder, &holder);
        if (!lock) {
            // Two games on one store would each write over the other's progress.
            tell("another leafroad" + (holder.empty() ? std::string() : " (pid " + holder + ")") +
                 " is already playing with the data folder " + folder.string() +
                 "; close it first, or give this one another folder with --data-dir");
            return 1;
        }
        if (!openLog(world, folder, o.logStderr)) {
            std::optional<std::string> readOnly = folderRefusesWrites(folder);
            tell("cannot write the log file " + (folder / "leafroad.log").string() +
                 (readOnly ? ": " + *readOnly : std::string()));
        }
        openStore(world, folder);
        if (world.storeKeeper().troubled()) tell(world.storeKeeper().problem());
    }
    seedRandom(world, o.seed);
    if (!o.script.empty())
        content::startScript(world, content::readInputScript(o.script));
    else if ((unattended && !o.noAutoplay) || o.autoplay)
        content::startPlayerPolicy(world, builtInPlayer(o));
    LoadedSprites sprites = loadSprites(world.resources().root());
    if (!dataIsGood(world, sprites.errors)) return 1;
    if (!o.balance.empty())
        leaf::useBalance(world.resources(), leaf::changedBalanceFile(
                                                *leaf::loadBalance(world.resources()), o.balance));
    // The desktop build's stand-ins for the phone's services.
    frontend::DesktopPlatform platform(world, leaf::loadPlatformConfig().playTime.dailyMinutes);
    if (!folder.empty()) world.platform()->keepFile = keepBeside(folder);

    if (o.headless) {
        world.loadSceneNow(o.scene);
        const auto began = std::chrono::steady_clock::now();
        frontend::runHeadless(world, o.frames);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        std::printf("%s\n", content::summaryLine(content::summarizeRun(world), world.sceneName(),
                                                 world.time().time, o.frames, took.count())
                                .c_str());
    } else if (!o.screenshot.empty()) {
        frontend::RenderSetup setup = renderSetup(o.font, sprites.catalogue, world);
        world.loadSceneNow(o.scene);
        frontend::writeScreenshot(world, setup, o.frames, o.screenshot);
    } else {
        frontend::RenderSetup setup = renderSetup(o.font, sprites.catalogue, world);
        setup.keyHint = true;
        frontend::WindowFrontEnd window(world, setup, {}, folder / frontend::kWindowPlaceFile);
        world.loadSceneNow(o.scene);
        frontend::FrameStats stats;
        window.run(o.stats ? &stats : nullptr);
        if (o.stats) std::printf("%s", stats.report().c_str());
    }
    // A run still being played when the game closes is remembered as closed.
    if (leaf::RunRecorder* recorder = leaf::runRecorder(world)) recorder->close();
    if (std::optional<std::string> unsaved = world.flushStoreAtExit(kExitLockWaitSeconds))
        tell(*unsaved);
    return 0;
}

int launchWorld(int argc, char** argv) {
    // Outlives the world, so that the store's last commit still happens under it.
    std::optional<engine::InstanceLock> lock;
    engine::World world;
    content::registerScenes(world);
    SceneList scenes = availableScenes(world);
    auto parsed = parseOptions(argc, argv, scenes);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const Options& o = std::get<Options>(parsed);
    if (o.checkData) return checkDataOnly(o);
    if (!o.contactSheet.empty()) return contactSheetOnly(o, world);
    if (o.simulate) return simulateCommand(*o.simulate, o.font);
    if (o.history) return historyCommand(*o.history, o.dataDir);
    return start(world, o, scenes, lock);
}

}  // namespace

int launch(int argc, char** argv) {
    try {
        return launchWorld(argc, argv);
    } catch (...) {
        std::string why = whyItStopped();
        for (char& c : why)
            if (c == '\n' || c == '\r') c = ' ';
        tell(why);
    }
    return 1;
}

}  // namespace app
