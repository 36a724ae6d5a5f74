// The stat panel's number forms: large numbers in K and M, the damage percentage, and the
// one-decimal form of every other fraction a panel or card shows.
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
        {1.0f, "100%"},       {1.01f, "101%"},        {1.2345f, "123.5%"}, {10.0f, "1000%"},
        {15.0f, "1.5K%"},     {10000.0f, "1000.0K%"}, {20000.0f, "2M%"},   {25000.0f, "2.5M%"},
        {0.0136666f, "1.4%"}, {33333.33f, "3.3M%"},
    };
    for (const DamageCase& c : cases) EXPECT_EQ(leaf::damageText(c.damage), c.text) << c.damage;
}

// Panels and cards show a person at most one decimal, and none when it is zero.
TEST(CombatHeroFormat, PanelNumbersKeepAtMostOneDecimal) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.366667f, "1.4"}, {80.0f, "80"}, {0.5f, "0.5"},   {0.04f, "0"},           {0.05f, "0.1"},
        {-1.25f, "-1.3"},   {-0.04f, "0"}, {99.96f, "100"}, {12345.67f, "12345.7"},
    };
    for (const Case& c : cases) EXPECT_EQ(leaf::panelNumberText(c.value), c.text) << c.value;
}

}  // namespace
