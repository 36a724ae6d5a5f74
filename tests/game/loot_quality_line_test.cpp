// The stat text the pages show: the rules' last line "品质:N" leaves the lines and comes back as
// the quality's name; any other text is shown as it is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/elements.h"
#include "game/loot/quality.h"
#include "game/loot/quality_line.h"

namespace leafroad_test {
namespace {

struct LineCase {
    const char* name;
    const char* stored;
    const char* lines;
    std::optional<int32_t> quality;
};

const LineCase kLines[] = {
    {"a rolled piece", "类型:头 等级30\r\n防御:33\r\n品质:0", "类型:头 等级30\r\n防御:33", 0},
    {"a boss piece", "类型:武器 等级9\r\n攻击:1425\r\n品质:4", "类型:武器 等级9\r\n攻击:1425", 4},
    {"a trailing line break", "攻击:5\n品质:2\r\n", "攻击:5", 2},
    {"the quality alone", "品质:3", "", 3},
    {"coins have no quality line", "类型:金币\r\n数量:10\r\n", "类型:金币\r\n数量:10\r\n",
     std::nullopt},
    {"not at a line's start", "说明品质:3", "说明品质:3", std::nullopt},
    {"not a number", "攻击:5\r\n品质:高", "攻击:5\r\n品质:高", std::nullopt},
    {"more after the number", "品质:3 件", "品质:3 件", std::nullopt},
    {"empty", "", "", std::nullopt},
};

TEST(LootQualityLine, SplitsTheRulesQualityLineOff) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        leaf::ShownStats shown = leaf::splitQualityLine(c.stored);
        EXPECT_EQ(shown.lines, c.lines);
        EXPECT_EQ(shown.quality, c.quality);
    }
}

TEST(LootQualityLine, ShowsTheNameInItsColour) {
    engine::UiText stats, quality;
    leaf::showStats("攻击:5\r\n品质:3", &stats, &quality);
    EXPECT_EQ(stats.text, "攻击:5");
    EXPECT_EQ(quality.text, "品质:紫色");
    EXPECT_EQ(quality.color, leaf::qualityColor(3));
    // A number past the top is named by the nearest quality, as its colour is.
    leaf::showStats("品质:9", &stats, &quality);
    EXPECT_EQ(quality.text, "品质:金色");
    leaf::showStats("类型:金币", &stats, &quality);
    EXPECT_EQ(quality.text, "");
}

}  // namespace
}  // namespace leafroad_test
