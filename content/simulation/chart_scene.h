// Bar charts of simulation figures, built as UI objects in a world of their own so that the
// game's renderer draws them like any page.
#pragma once

#include <string>
#include <vector>

#include "engine/util/math.h"

namespace engine {
class World;
}

namespace content {

struct ChartSeries {
    std::string name;
    engine::Color color;
    std::vector<double> values;  // one a category
};

struct Chart {
    std::string title;
    std::string xLabel, yLabel;
    std::vector<std::string> categories;  // along x, labelled under the bars
    std::vector<ChartSeries> series;      // side by side in each category
};

// The colour of series `i` of a chart, distinct for the first few.
engine::Color seriesColor(size_t i);

// Builds the chart on a canvas object "Chart" of `world`, filling the canvas.
void buildChart(engine::World& world, const Chart& chart);

}  // namespace content
