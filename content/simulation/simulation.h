// Many seeded runs played at once, each in a world of its own on a worker thread, and gathered
// in seed order, so that the result is the same whatever the number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/player/player_policy.h"
#include "content/simulation/run_record.h"
#include "content/simulation/simulated_run.h"
#include "game/data/balance.h"

namespace content {

struct SimulationPlan {
    int runs = 100;  // runs, or campaigns when `campaign` is set, at each difficulty
    int jobs = 1;    // worker threads
    uint64_t seed = 1;
    int campaign = 0;                      // runs in sequence on one store; 0 for single runs
    std::vector<int32_t> difficulties{1};  // each sets the policy's difficulty in turn
    PolicyOptions policy;
    RunLimits limits;
    std::shared_ptr<const leaf::Balance> balance;  // the rules' numbers; none: the shipped file
};

// Called from the workers, one call at a time, after each run (or campaign) finishes.
using SimulationProgress = std::function<void(size_t done, size_t total)>;

// The records in order: by difficulty in the plan's order, then by run, or by campaign and then
// by run within it. Run i (at every difficulty) is seeded with
// runSeed(seed, i); campaign c seeds its world once with runSeed(seed, c), and its runs go on
// drawing from that generator.
std::vector<RunRecord> simulate(const SimulationPlan& plan,
                                const SimulationProgress& progress = {});

}  // namespace content
