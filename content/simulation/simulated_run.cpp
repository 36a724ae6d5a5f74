// Playing and observing one simulated run.
#include "content/simulation/simulated_run.h"

#include <exception>
#include <utility>

#include "content/home/title_scene.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "content/script_player.h"
#include "content/simulation/foe_watch.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/store/memory_store.h"
#include "engine/store/preference_store.h"
#include "game/combat/playerFSM.h"
#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "game/data/wallet.h"
#include "game/run/gamecontrol.h"
#include "game/services/desktop_ads.h"
#include "game/services/local_account.h"
#include "game/services/play_time_rule.h"
#include "game/skills/rooltianfu.h"

namespace content {

namespace {

// Plays a run in an engine world of its own and builds its record by watching the game's state.
// The constructor wires up platform, scenes, random numbers and store, then starts either a script
// or a policy to do the pressing. play ticks the world and after each tick compares the game's
// figures with those kept in Watch. It stops when the world leaves the run scene, when scene and
// level stand still too long, or on an exception. The world outlives the call, so another play
// goes on from there. splitMix scrambles seeds for runSeed.
uint64_t splitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// What the observer carries from one tick to the next.
struct Watch {
    engine::Ref<leaf::gamecontrol> run;
    engine::Ref<leaf::playerFSM> hero;
    bool inRun = false;
    bool settled = false;
    int32_t coins = 0;
    int32_t nowempty = 0;
    int32_t stored = 0;
    // The last time something moved: the scene, the level, a kill, or health lost on either
    // side of a fight.
    std::string scene;
    int32_t lvNumber = -1;
    int64_t kills = 0;
    int64_t heroHealth = 0;
    bool heroHurt = false;  // since the last look for progress
    int64_t foeHits = 0;
    double movedAt = 0;
    bool begun = false;  // the first level has begun
    FoeWatch foes;
};

RunRecord::Hero heroNow(engine::World& world, const leaf::playerFSM& hero) {
    return {hero.parameter.attack, hero.parameter.Defensive, hero.parameter.maxhealth,
            hero.petsname, world.store().getInt(leaf::prefkey::skin)};
}

// Skills still at level 0 are left out. skillNames in the report takes this format apart again.
std::string skillsBought(const leaf::playerFSM& hero) {
    std::string out;
    for (const auto& s : hero.skills)
        if (s.skillLV > 0)
            out += (out.empty() ? "" : "; ") + s.itemName + "×" + std::to_string(s.skillLV);
    return out;
}

// Gives an empty name while the draw object or its table is not there; play then asks again on
// later ticks.
std::string talentName(engine::World& world, int32_t talent) {
    const auto* draw = world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
    if (!draw || !draw->man) return {};
    for (const auto& item : draw->man->dataArray)
        if (static_cast<int32_t>(item.itemId) == talent) return item.itemName;
    return {};
}

}  // namespace

// Each step of splitMix can be undone, so under one seed two different indices never give the same
// run seed.
uint64_t runSeed(uint64_t seed, uint64_t index) {
    return splitMix(seed ^ splitMix(index + 1));
}

struct SimulatedWorld::Parts {
    engine::World world;
    // The desktop's stand-ins, as a start from the command line has them, so that the title asks
    // for the same sign-in; without a daily limit, since a simulation plays for days.
    leaf::DesktopAds ads{world};
    leaf::LocalAccount account{world};
    leaf::PlayTimeRule playTime{world, 0};
    engine::Platform platform;
    PlayerPolicy* policy = nullptr;
    ScriptPlayer* script = nullptr;
    bool loaded = false;
    uint64_t seed = 0;
};

SimulatedWorld::SimulatedWorld(uint64_t seed, PolicyOptions policy,
                               std::optional<InputScript> script,
                               std::shared_ptr<engine::PreferenceStore> store)
    : parts_(std::make_unique<Parts>()) {
    parts_->seed = seed;
    // The same order of set-up as a start from the command line, so that a run's press log
    // replays it there.
    engine::World& world = parts_->world;
    // The lambda reaches the ads through this, so the SimulatedWorld must stay at its address
    // while the platform is in use.
    parts_->platform.makeAdBridge = [this](engine::ObjectHandle listener) {
        return parts_->ads.make(listener);
    };
    parts_->platform.account = &parts_->account;
    parts_->platform.compliance = &parts_->playTime;
    world.setPlatform(&parts_->platform);
    registerScenes(world);
    world.setRandom(std::make_unique<engine::Random>(seed));
    // A store passed in carries its saved values into this world; without one the run gets a new
    // memory store of its own.
    world.setStore(store ? std::move(store) : std::make_shared<engine::MemoryStore>());
    // Either script or policy is set and the other stays null, which is why play tests policy
    // before each use.
    if (script)
        parts_->script = &startScript(world, std::move(*script));
    else
        parts_->policy = &startPlayerPolicy(world, policy);
}

// Defined here because the unique_ptr can only delete Parts where the type is complete.
SimulatedWorld::~SimulatedWorld() = default;

void SimulatedWorld::useBalance(std::shared_ptr<const leaf::Balance> balance) {
    leaf::useBalance(parts_->world.resources(), std::move(balance));
}

RunRecord SimulatedWorld::play(const RunLimits& limits) {
    engine::World& world = parts_->world;
    RunRecord r;
    r.seed = parts_->seed;
    r.difficulty = parts_->policy ? parts_->policy->options.difficulty : 0;
    // The balance as the run begins, after the hub's purchases: what the run adds is settled.
    int64_t leavesBefore = leaf::balance(world.store(), leaf::Currency::GoldLeaves);
    const double startedAt = world.time().unscaledTime;
    Watch w;
    w.movedAt = startedAt;
    auto observe = [&] {
        if (world.sceneName() != kRunScene) {
            if (w.inRun) r.ending = r.ending.empty() ? "end button" : r.ending;
            return;
        }
        if (!w.run)
            if (engine::GameObject* c = world.find("Main Camera"))
                w.run = c->ref<leaf::gamecontrol>();
        if (!w.hero)
            if (engine::GameObject* h = world.find("3/UnitRoot"))
                w.hero = h->ref<leaf::playerFSM>();
        leaf::gamecontrol* run = w.run.get();
        leaf::playerFSM* hero = w.hero.get();
        if (!run || !hero) return;
        if (!w.inRun) {
            w.inRun = true;
            leavesBefore = leaf::balance(world.store(), leaf::Currency::GoldLeaves);
            w.coins = run->coins;
            w.nowempty = run->nowempty;
            w.stored = run->CequipData.itemsNumber;
        }
        if (!w.begun && run->LvNumber > 0) {
            w.begun = true;
            r.heroStart = heroNow(world, *hero);
            if (parts_->policy) r.boughtBefore = parts_->policy->boughtBeforeRun();
        }
        if (w.begun && !w.settled) w.foes.frame(world, *hero, r);
        if (hero->parameter.health < w.heroHealth) w.heroHurt = true;
        w.heroHealth = hero->parameter.health;
        if (run->coins > w.coins) r.coinsEarned += run->coins - w.coins;
        if (run->coins < w.coins) r.coinsSpent += w.coins - run->coins;
        w.coins = run->coins;
        if (run->nowempty < w.nowempty) r.kills += w.nowempty - run->nowempty;
        w.nowempty = run->nowempty;
        const auto& house = run->CequipData.Warehouse;
        for (int32_t i = w.stored; i < run->CequipData.itemsNumber; ++i)
            if (i >= 0 && static_cast<size_t>(i) < house.size()) {
                const int32_t q = house[static_cast<size_t>(i)].Quality;
                if (q >= 0 && q < leaf::kQualityCount) ++r.piecesByQuality[static_cast<size_t>(q)];
            }
        w.stored = run->CequipData.itemsNumber;
        r.level = static_cast<int32_t>(hero->parameter.lv);
        r.coinsLeft = run->coins;
        if (parts_->policy && parts_->policy->talentTaken() != 0) {
            r.talent = parts_->policy->talentTaken();
            if (r.talentName.empty()) r.talentName = talentName(world, r.talent);
        }
        const engine::GameObject* dead = run->deadpage.get();
        if (!w.settled && dead && dead->activeSelf()) {
            w.settled = true;
            r.skills = skillsBought(*hero);
            r.heroEnd = heroNow(world, *hero);
            if (!r.ending.empty()) return;
            if (!hero->inState(leaf::playerStateType::Death))
                r.ending =
                    parts_->policy && parts_->policy->stalemated() ? "stalemate" : "end button";
            else
                // The wave of a level is a boss when the level after it is a tenth, as the run
                // controller spawns it.
                r.ending = run->LvNumber > 0 && run->LvNumber % 10 == 0 ? "boss" : "wave";
        }
    };
    auto stuckOn = [&] {
        if (parts_->policy && !parts_->policy->lastTarget().empty())
            return "waiting at " + parts_->policy->lastTarget();
        return "scene " + world.sceneName() + " at level " + std::to_string(r.level);
    };
    try {
        if (parts_->policy) parts_->policy->options.endAtLevel = limits.maxLevel;
        if (!parts_->loaded) {
            world.loadSceneNow(kTitleScene);
            parts_->loaded = true;
        }
        for (;;) {
            world.tick();
            ++r.frames;
            observe();
            if (w.inRun && world.sceneName() != kRunScene) break;
            // Presses alone are no progress: a player pressing round a loop of pages is stuck. A
            // kill is, and so is health lost by either side: a long boss fight has no kill until
            // its end but still moves.
            const int32_t lvNumber = w.run ? w.run->LvNumber : -1;
            if (lvNumber != w.lvNumber || world.sceneName() != w.scene || r.kills != w.kills ||
                w.heroHurt || w.foes.hitsSeen() != w.foeHits) {
                w.lvNumber = lvNumber;
                w.scene = world.sceneName();
                w.kills = r.kills;
                w.heroHurt = false;
                w.foeHits = w.foes.hitsSeen();
                w.movedAt = world.time().unscaledTime;
            } else if (world.time().unscaledTime - w.movedAt > limits.stuckSeconds) {
                r.ending = "stuck";
                r.stuckOn = stuckOn();
                break;
            }
        }
    } catch (const std::exception& e) {
        r.ending = "error";
        r.stuckOn = e.what();
    }
    if (const leaf::playerFSM* hero = w.hero.get(); hero && !w.settled) {
        r.skills = skillsBought(*hero);
        r.heroEnd = heroNow(world, *hero);
    }
    r.leaves = leaf::balance(world.store(), leaf::Currency::GoldLeaves) - leavesBefore;
    r.gameSeconds = world.time().unscaledTime - startedAt;
    if (parts_->policy) r.inputLog = parts_->policy->inputLog();
    return r;
}

}  // namespace content
