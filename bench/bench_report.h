// Benchmark helpers for side-by-side ratios: a console reporter that keeps each benchmark's
// fastest repetition, and the repetition setting that gives it something to choose from.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace leafroad_bench {

// The fastest of several repetitions is the one least disturbed by whatever else the machine
// runs, so ratios of fastest times stay steady where single runs swing.
inline void repeat(benchmark::internal::Benchmark* b) {
    b->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.iterations <= 0) continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "min") continue;
            double perIteration = r.real_accumulated_time / double(r.iterations);
            // Named as the program registered it, without the repetition suffix.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate || !seconds_.count(name))
                seconds_[name] = perIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds per iteration of the named benchmark; 0 when it did not run.
    double seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace leafroad_bench
