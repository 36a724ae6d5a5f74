// The stat panel's number forms: large numbers in K and M, and the damage percentage.
#include <gtest/gtest.h>

#include "game/combat/stat_format.h"

namespace {

struct LargeCase {
    int64_t value;
    const char* text;
};

TEST(CombatHeroFormat, LargeNumbers) {
    const LargeCase cases[] = {
        {999, "999"},
        {1000, "1000"},
        {1001, "1.0K"},
        {1500, "1.5K"},
        {1250, "1.3K"},  // an exact half rounds away from zero
        {1000000, "1000.0K"},
        {1000001, "1M"},
        {2500000, "2M"},
        {-7, "-7"},
        {INT64_MAX, "9223372036854M"},
    };
    for (const LargeCase& c : cases) EXPECT_EQ(leaf::largeNumberText(c.value), c.text) << c.value;
}

struct DamageCase {
    float damage;
    const char* text;
};

TEST(CombatHeroFormat, DamagePercent) {
    const DamageCase cases[] = {
        {1.0f, "100%"},   {1.01f, "101%"},        {1.2345f, "123.45%"}, {10.0f, "1000%"},
        {15.0f, "1.5K%"}, {10000.0f, "1000.0K%"}, {20000.0f, "2M%"},    {25000.0f, "2.5M%"},
    };
    for (const DamageCase& c : cases) EXPECT_EQ(leaf::damageText(c.damage), c.text) << c.damage;
}

}  // namespace
