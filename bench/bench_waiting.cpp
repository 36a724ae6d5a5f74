// A run left waiting for 100,000 ticks on the real run scene, in the shop, on the boss reward
// page and on the death page: the last 10,000 ticks of the wait against its first 10,000, side
// by side. Each window is timed as five runs of 2,000 ticks and stands for the median of them,
// so one run disturbed by the machine does not decide. A wait that piles things up shows as a
// ratio well above 1.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "content/input_script.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "content/script_player.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/pointer.h"
#include "game/combat/playerFSM.h"
#include "game/run/gamecontrol.h"

namespace {

constexpr int kWait = 100000, kMeasured = 10000, kRepeats = 5;
constexpr int kMostTicksToReach = 60 * 60 * 10;

struct Waiting {
    engine::World world;

    // A new run with the first talent taken, played by its fights, pressing what `script` says.
    explicit Waiting(const char* script) {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(11));
        content::registerScenes(world);
        world.loadSceneNow(content::kRunScene);
        content::startScript(world, content::parseInputScript(script, "bench"));
    }
    leaf::gamecontrol& run() { return *world.findComponent<leaf::gamecontrol>("Main Camera"); }
    leaf::playerFSM& hero() { return *world.findComponent<leaf::playerFSM>("3/UnitRoot"); }
    bool shopShown() { return run().shoppage->activeSelf(); }
    bool deathShown() { return run().deadpage->activeSelf(); }

    bool tickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMostTicksToReach && !done(); ++i) world.tick();
        return done();
    }
    double secondsFor(int ticks) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ticks; ++i) world.tick();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A window of kMeasured ticks as kRepeats runs in a row: the median run's seconds, scaled to
    // the whole window.
    double windowSeconds() {
        std::array<double, kRepeats> runs{};
        for (double& r : runs) r = secondsFor(kMeasured / kRepeats);
        std::sort(runs.begin(), runs.end());
        return runs[kRepeats / 2] * kRepeats;
    }
};

// Every shop is left as soon as it shows, up to the boss of level 9, whose reward page then
// holds the run.
bool reachBossPage(Waiting& w) {
    engine::UiPointer pointer(w.world);
    return w.tickUntil([&] {
        if (w.shopShown()) pointer.click("Canvas/shoppage/leave");
        return w.run().Bossresult->activeSelf();
    });
}

bool reachShop(Waiting& w) {
    return w.tickUntil([&] { return w.shopShown(); });
}

// The first shop is left, and the hero is left one point of health, no dodge and no healing, so
// that the next blow fells it.
bool reachDeath(Waiting& w) {
    if (!w.tickUntil([&] { return w.shopShown(); })) return false;
    if (!w.tickUntil([&] { return !w.shopShown(); })) return false;
    w.secondsFor(60);
    leaf::playerParameter& p = w.hero().parameter;
    p.health = 1;
    p.reply = 0;
    p.miss = 0;
    return w.tickUntil([&] { return w.deathShown(); });
}

}  // namespace

int main() {
    struct Place {
        const char* name;
        const char* script;
        bool (*reach)(Waiting&);
    };
    const char* const kTalent = "1 click Canvas/tianfu/Talentbox/skill1\n";
    const char* const kTalentAndLeave =
        "1 click Canvas/tianfu/Talentbox/skill1\n2 click Canvas/shoppage/leave\n";
    const Place places[] = {{"in the shop", kTalent, reachShop},
                            {"on the boss page", kTalent, reachBossPage},
                            {"after death", kTalentAndLeave, reachDeath}};
    std::printf("%-17s %14s %14s %7s %10s\n", "waiting", "first 10k ms", "last 10k ms", "ratio",
                "colliders");
    std::printf("(each window the median of %d runs of %d ticks, times %d)\n", kRepeats,
                kMeasured / kRepeats, kRepeats);
    bool flat = true;
    for (const Place& place : places) {
        Waiting w(place.script);
        if (!place.reach(w)) {
            std::printf("%-17s never reached\n", place.name);
            return 1;
        }
        const double first = w.windowSeconds();
        const size_t collidersFirst = w.world.system<engine::PhysicsWorld>().colliderCount();
        w.secondsFor(kWait - 2 * kMeasured);
        const double last = w.windowSeconds();
        const double ratio = last / first;
        std::printf("%-17s %14.1f %14.1f %7.2f %4zu -> %zu\n", place.name, first * 1000,
                    last * 1000, ratio, collidersFirst,
                    w.world.system<engine::PhysicsWorld>().colliderCount());
        flat = flat && ratio <= 1.2;
    }
    std::printf(flat ? "flat: the last 10,000 ticks cost no more than 1.2 x the first\n"
                     : "NOT flat: the last 10,000 ticks cost more than 1.2 x the first\n");
    return flat ? 0 : 1;
}
