// Percentiles and buckets of frame times.
#include "frontend/frame_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace frontend {

double FrameStats::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> s = samples_;
    std::sort(s.begin(), s.end());
    double rank = std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(s.size()));
    size_t i = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return s[std::min(i, s.size() - 1)];
}

double FrameStats::max() const {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

// Bucket b holds [edge b-1, edge b). A frame on time (16.7 ms), one that missed a display frame
// (33.3 ms) and one that missed two (50 ms) each sit in the middle of a bucket of their own, so
// jitter either way does not split them over two; a frame just late shows in the narrow bucket
// between the first two.
const std::array<double, FrameStats::kBuckets - 1>& FrameStats::edges() {
    constexpr double kFrame = 1000.0 / 60.0;
    static const std::array<double, kBuckets - 1> e = {0.25 * kFrame, 0.5 * kFrame, 0.75 * kFrame,
                                                       1.25 * kFrame, 1.5 * kFrame, 2.5 * kFrame,
                                                       3.5 * kFrame,  6.0 * kFrame};
    return e;
}

size_t FrameStats::bucketOf(double milliseconds) {
    const auto& e = edges();
    return static_cast<size_t>(std::upper_bound(e.begin(), e.end(), milliseconds) - e.begin());
}

std::string FrameStats::report() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frames: %zu  p50 %.1f ms  p95 %.1f ms  p99 %.1f ms  max %.1f ms\n", count(),
                  percentile(0.50), percentile(0.95), percentile(0.99), max());
    std::string out = line;
    std::array<size_t, kBuckets> counts{};
    for (double v : samples_) ++counts[bucketOf(v)];
    const auto& e = edges();
    for (size_t b = 0; b < kBuckets; ++b) {
        if (b == 0)
            std::snprintf(line, sizeof line, "          < %5.1f ms %8zu", e[0], counts[b]);
        else if (b == kBuckets - 1)
            std::snprintf(line, sizeof line, "         >= %5.1f ms %8zu", e[b - 1], counts[b]);
        else
            std::snprintf(line, sizeof line, "  %5.1f - %5.1f ms %8zu", e[b - 1], e[b], counts[b]);
        out += line;
        size_t bar = count() ? counts[b] * 40 / count() : 0;
        out += "  " + std::string(bar, '#') + "\n";
    }
    return out;
}

}  // namespace frontend
