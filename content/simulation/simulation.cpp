// The worker pool of the simulator.
#include "content/simulation/simulation.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

namespace content {

namespace {

// One unit of work: a single run in a fresh world, or a campaign's runs in one world on one store.
std::vector<RunRecord> playUnit(const SimulationPlan& plan, int32_t difficulty, int unit) {
    const int length = plan.campaign > 0 ? plan.campaign : 1;
    PolicyOptions policy = plan.policy;
    policy.difficulty = difficulty;
    SimulatedWorld world(runSeed(plan.seed, static_cast<uint64_t>(unit)), policy);
    if (plan.balance) world.useBalance(plan.balance);
    std::vector<RunRecord> out;
    for (int k = 0; k < length; ++k) {
        RunRecord r = world.play(plan.limits);
        r.campaign = plan.campaign > 0 ? unit : -1;
        r.run = plan.campaign > 0 ? k : unit;
        const bool stopped = r.failed();
        out.push_back(std::move(r));
        // A world stopped mid-run cannot start the next run of its campaign.
        if (stopped) break;
    }
    return out;
}

}  // namespace

std::vector<RunRecord> simulate(const SimulationPlan& plan, const SimulationProgress& progress) {
    const size_t perDifficulty = static_cast<size_t>(std::max(plan.runs, 0));
    const size_t units = perDifficulty * plan.difficulties.size();
    std::vector<std::vector<RunRecord>> results(units);
    // One queue the workers take from, longest expected first, so that no long run starts last
    // while the other cores sit idle: a lower difficulty's runs go further and last longer.
    std::vector<size_t> order(units);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return plan.difficulties[a / perDifficulty] < plan.difficulties[b / perDifficulty];
    });
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    std::mutex report;
    auto work = [&] {
        for (size_t k; (k = next.fetch_add(1)) < units;) {
            const size_t u = order[k];
            results[u] = playUnit(plan, plan.difficulties[u / perDifficulty],
                                  static_cast<int>(u % perDifficulty));
            const size_t finished = done.fetch_add(1) + 1;
            if (progress) {
                std::lock_guard<std::mutex> lock(report);
                progress(finished, units);
            }
        }
    };
    const int jobs = std::clamp(plan.jobs, 1, static_cast<int>(std::max<size_t>(units, 1)));
    std::vector<std::thread> workers;
    for (int j = 1; j < jobs; ++j) workers.emplace_back(work);
    work();
    for (auto& t : workers) t.join();
    std::vector<RunRecord> out;
    for (auto& unit : results)
        for (auto& r : unit) out.push_back(std::move(r));
    return out;
}

}  // namespace content
