// Turning records into chart figures.
#include "content/simulation/report_charts.h"

#include <algorithm>
#include <map>
#include <string>

#include "content/simulation/report.h"

namespace content {

// Both charts group the levels reached in an ordered map, by difficulty for the histogram and by
// run number for campaigns, and then turn each group into figures. Each series holds one value per
// category, in the same order, which ties a value to its label. Without records the histogram
// still has one empty band, while the campaign chart has no categories.
Chart levelHistogram(const std::vector<RunRecord>& records) {
    Chart chart;
    chart.title = "Levels reached";
    chart.xLabel = "level reached";
    chart.yLabel = "runs";
    int32_t top = 1;
    std::map<int32_t, std::vector<int32_t>> byDifficulty;
    for (const RunRecord& r : records) {
        top = std::max(top, r.level);
        byDifficulty[r.difficulty].push_back(r.level);
    }
    // Bands of 1, 2, 5, 10, 20 … levels, at most twenty of them.
    int32_t band = 1;
    // Takes the first width that covers the top level in twenty bands or fewer: for a top of 45,
    // width 2 needs 23 bands, so width 5 with 9 bands is chosen.
    for (int32_t m : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
        if ((top + m - 1) / m <= 20) {
            band = m;
            break;
        }
    const int32_t bands = (top + band - 1) / band;
    for (int32_t b = 0; b < bands; ++b)
        chart.categories.push_back(band == 1 ? std::to_string(b + 1)
                                             : std::to_string(b * band + 1) + "-" +
                                                   std::to_string((b + 1) * band));
    size_t i = 0;
    for (const auto& [difficulty, levels] : byDifficulty) {
        ChartSeries s{"difficulty " + std::to_string(difficulty), seriesColor(i++), {}};
        s.values.assign(static_cast<size_t>(bands), 0);
        for (int32_t level : levels)
            if (level >= 1) s.values[static_cast<size_t>((level - 1) / band)] += 1;
        chart.series.push_back(std::move(s));
    }
    return chart;
}

Chart campaignChart(const std::vector<RunRecord>& records, int32_t difficulty) {
    Chart chart;
    chart.title = "Level reached along a campaign, difficulty " + std::to_string(difficulty);
    chart.xLabel = "run of the campaign";
    chart.yLabel = "level reached";
    std::map<int32_t, std::vector<int32_t>> byRun;
    for (const RunRecord& r : records)
        if (r.difficulty == difficulty) byRun[r.run].push_back(r.level);
    ChartSeries p10{"10th percentile", seriesColor(3), {}};
    ChartSeries median{"median", seriesColor(0), {}};
    ChartSeries p90{"90th percentile", seriesColor(1), {}};
    // Label and three percentiles are added together, so they stay aligned; run numbers are stored
    // from 0 and shown from 1.
    for (const auto& [run, levels] : byRun) {
        chart.categories.push_back(std::to_string(run + 1));
        p10.values.push_back(percentile(levels, 10));
        median.values.push_back(percentile(levels, 50));
        p90.values.push_back(percentile(levels, 90));
    }
    chart.series = {p10, median, p90};
    return chart;
}

}  // namespace content
