// Percentiles and buckets of frame times.
#include "frontend/frame_stats.h"

#include <algorithm>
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

std::string FrameStats::report() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frames: %zu  p50 %.1f ms  p95 %.1f ms  p99 %.1f ms  max %.1f ms\n", count(),
                  percentile(0.50), percentile(0.95), percentile(0.99), max());
    std::string out = line;
    const double edges[] = {4, 8, 12, 16.7, 20, 33.4, 50, 100};
    size_t counts[std::size(edges) + 1] = {};
    for (double v : samples_) {
        size_t b = 0;
        while (b < std::size(edges) && v >= edges[b]) ++b;
        ++counts[b];
    }
    for (size_t b = 0; b <= std::size(edges); ++b) {
        if (b < std::size(edges))
            std::snprintf(line, sizeof line, "  < %5.1f ms %8zu", edges[b], counts[b]);
        else
            std::snprintf(line, sizeof line, " >= %5.1f ms %8zu", edges[b - 1], counts[b]);
        out += line;
        size_t bar = count() ? counts[b] * 40 / count() : 0;
        out += "  " + std::string(bar, '#') + "\n";
    }
    return out;
}

}  // namespace frontend
