// Frame times of a session, reported at exit as percentiles and a small histogram.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace frontend {

class FrameStats {
public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    size_t count() const { return samples_.size(); }
    // The smallest sample at or above the fraction p (0..1) of the sorted samples; 0 without any.
    double percentile(double p) const;
    double max() const;
    // "frames: 600  p50 16.6 ms  p95 17.1 ms  p99 18.0 ms  max 40.2 ms" and one line per bucket.
    std::string report() const;

    // The histogram's buckets, each centred on a whole number of 60 Hz frames or between two.
    static constexpr size_t kBuckets = 9;
    static size_t bucketOf(double milliseconds);
    static const std::array<double, kBuckets - 1>& edges();

private:
    std::vector<double> samples_;
};

}  // namespace frontend
