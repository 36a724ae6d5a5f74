// Laying out a bar chart on the canvas.
#include "content/simulation/chart_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/widgets/ui_parts.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"

namespace content {

namespace {

// Edges of the plot area in canvas units, with y growing downwards, so the plot is 445 wide and
// 590 high and a taller bar has a smaller y. The bars, grid lines, axes, labels and colour key are
// all placed from these four numbers; moving one moves everything tied to that edge.
constexpr float kLeft = 70, kRight = 515, kTop = 190, kBottom = 780;
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr engine::Color kGrid{0.82f, 0.82f, 0.8f, 1};

void box(engine::World& world, engine::GameObject& parent, const std::string& name,
         const Place& place, engine::Color color) {
    uiObject(world, parent, name, place).add<engine::UiImage>().color = color;
}

void label(engine::World& world, engine::GameObject& parent, const std::string& name,
           const Place& place, const std::string& text, float size,
           engine::UiText::Align align = engine::UiText::Align::Center) {
    addText(uiObject(world, parent, name, place), text, size, align).color = kInk;
}

// A round step for the y axis giving four to eight grid lines up to `top`.
double gridStep(double top) {
    // With no positive value there is no logarithm to take, so the step falls back to 1.
    if (top <= 0) return 1;
    // Takes a fifth of the top value and rounds it up to 1, 2, 5 or 10 times a power of ten. For
    // 23, raw is 4.6 and power 1, so the step is 5.
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    // Reached only if rounding in log10 or pow leaves raw just above ten times the power.
    return 10 * power;
}

// %g drops trailing zeros, so 5.0 prints as "5" and 0.5 as "0.5"; it keeps six significant digits.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// The colours repeat after five, so series 5 looks like series 0.
engine::Color seriesColor(size_t i) {
    static constexpr engine::Color kColors[] = {{0.2f, 0.55f, 0.3f, 1},
                                                {0.85f, 0.55f, 0.1f, 1},
                                                {0.75f, 0.2f, 0.2f, 1},
                                                {0.25f, 0.4f, 0.8f, 1},
                                                {0.5f, 0.3f, 0.65f, 1}};
    return kColors[i % std::size(kColors)];
}

void buildChart(engine::World& world, const Chart& chart) {
    engine::GameObject& canvas = world.create("Chart");
    auto& rect = canvas.add<engine::UiRect>();
    rect.width = engine::Canvas::kWidth;
    rect.height = engine::Canvas::kHeight;
    box(world, canvas, "paper", fromTopLeft(0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight),
        {0.98f, 0.97f, 0.94f, 1});
    label(world, canvas, "title", fromTopLeft(10, 40, 520, 80), chart.title, 28);

    // Starting from zero keeps the axis based at zero; negative values never stretch it.
    double top = 0;
    for (const auto& s : chart.series)
        for (double v : s.values) top = std::max(top, v);
    const double step = gridStep(top);
    // Rounds the axis up to a whole number of steps, so 23 with step 5 gives 25. The lower limit
    // of one step keeps axisTop above zero for an empty chart, since heights are divided by it.
    const double axisTop = std::max(step, std::ceil(top / step) * step);
    const float height = kBottom - kTop;
    // Each line is computed from its index, so rounding errors do not add up from line to line.
    // With axisTop 25, the line for 5 lies at 780 - 590 * 0.2 = 662.
    for (int i = 0; i * step <= axisTop + 1e-9; ++i) {
        const float y = kBottom - height * static_cast<float>(i * step / axisTop);
        box(world, canvas, "grid" + std::to_string(i), fromTopLeft(kLeft, y, kRight - kLeft, 1),
            kGrid);
        // The box is 20 high and starts 10 above the line, which centres the number on it.
        label(world, canvas, "tick" + std::to_string(i), fromTopLeft(0, y - 10, kLeft - 6, 20),
              number(i * step), 16, engine::UiText::Align::Right);
    }

    // Both counts are at least 1 so that an empty chart does not divide by zero.
    const size_t n = std::max<size_t>(chart.categories.size(), 1);
    const size_t perGroup = std::max<size_t>(chart.series.size(), 1);
    const float groupWidth = (kRight - kLeft) / static_cast<float>(n);
    // The bars share 80 % of the group, leaving a 10 % margin on either side. Three categories of
    // two series give groups about 148 wide and bars about 59 wide.
    const float barWidth = std::max(1.0f, groupWidth * 0.8f / static_cast<float>(perGroup));
    // Division by 12 rounded up: 12 categories label each one, 13 label every second, 25 every
    // third.
    const size_t labelEvery = (n + 11) / 12;  // at most a dozen labels along x
    for (size_t c = 0; c < chart.categories.size(); ++c) {
        const float x0 = kLeft + groupWidth * static_cast<float>(c) + groupWidth * 0.1f;
        for (size_t s = 0; s < chart.series.size(); ++s) {
            const auto& values = chart.series[s].values;
            // A series with fewer values than there are categories counts as zero for the rest.
            const double v = c < values.size() ? values[c] : 0;
            const float h = height * static_cast<float>(v / axisTop);
            // Zero and negative values get no bar object at all.
            if (h <= 0) continue;
            box(world, canvas, "bar" + std::to_string(s) + "_" + std::to_string(c),
                fromTopLeft(x0 + barWidth * static_cast<float>(s), kBottom - h, barWidth, h),
                chart.series[s].color);
        }
        if (c % labelEvery == 0)
            label(world, canvas, "cat" + std::to_string(c),
                  fromTopLeft(x0 - 20, kBottom + 6, groupWidth * 0.8f + 40, 20),
                  chart.categories[c], 14);
    }
    box(world, canvas, "xaxis", fromTopLeft(kLeft, kBottom, kRight - kLeft, 2), kInk);
    box(world, canvas, "yaxis", fromTopLeft(kLeft, kTop, 2, height), kInk);
    label(world, canvas, "xlabel", fromTopLeft(kLeft, kBottom + 34, kRight - kLeft, 26),
          chart.xLabel, 20);
    label(world, canvas, "ylabel", fromTopLeft(10, kTop - 40, 300, 24), chart.yLabel, 18,
          engine::UiText::Align::Left);
    // The key starts 80 below the axis, clear of the x label, with one row of 30 for each series.
    for (size_t s = 0; s < chart.series.size(); ++s) {
        const float y = kBottom + 80 + 30 * static_cast<float>(s);
        box(world, canvas, "key" + std::to_string(s), fromTopLeft(kLeft, y, 22, 22),
            chart.series[s].color);
        label(world, canvas, "keylabel" + std::to_string(s), fromTopLeft(kLeft + 30, y, 380, 22),
              chart.series[s].name, 18, engine::UiText::Align::Left);
    }
}

}  // namespace content
