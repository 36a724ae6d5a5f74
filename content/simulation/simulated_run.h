// One run played headless from the title to its settlement in a world of its own, by the
// built-in player or by an input script, with the figures of the run observed tick by tick.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/input_script.h"
#include "content/player/player_policy.h"
#include "content/simulation/run_record.h"

namespace engine {
class PreferenceStore;
}

namespace leaf {
struct Balance;
}

namespace content {

struct RunLimits {
    // The player ends a run with the end button once the hero fights this level.
    int32_t maxLevel = 100;
    // A run whose level, scene and kills stay the same and in which neither side loses health
    // this long (unscaled game seconds) is stuck: a page nobody can close, a loop of pages, a
    // hero that never meets an enemy.
    double stuckSeconds = 300;
};

// The seed of run `index` of a simulation seeded with `seed`; neighbouring indices give
// unrelated seeds.
uint64_t runSeed(uint64_t seed, uint64_t index);

// A world kept for a sequence of runs on one store, as a player's campaign is. Its generator is
// seeded once, before the title loads, exactly as `--seed` seeds a start, and runs on from one
// run into the next; so the presses since the world began replay every run up to the last.
class SimulatedWorld {
public:
    // The built-in player plays with `policy`; with `script` given, the script's presses do
    // instead (a replay). `store` is shared by every run of this world; nullptr makes a fresh
    // one in memory.
    SimulatedWorld(uint64_t seed, PolicyOptions policy,
                   std::optional<InputScript> script = std::nullopt,
                   std::shared_ptr<engine::PreferenceStore> store = nullptr);
    ~SimulatedWorld();

    // The rules of this world play with `balance` from the next scene built on.
    void useBalance(std::shared_ptr<const leaf::Balance> balance);

    // Plays the next run, from the title (or wherever the last run left the world) to the scene
    // after its settlement. Never throws: a throw ends the run as an "error". The record's press
    // log holds every press since the world began.
    RunRecord play(const RunLimits& limits);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace content
