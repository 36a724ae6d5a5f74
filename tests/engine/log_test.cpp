// The log kept in memory: every line for a test, or a bounded tail for a run without a player,
// which may log for hours.
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine::test {
namespace {

TEST(LogInMemory, ABoundedLogKeepsTheLatestLinesAndNoMoreThanTwiceTheBound) {
    Log log;
    log.setCapture(true, 3);
    for (int i = 0; i < 100; ++i) {
        log.line("line " + std::to_string(i));
        ASSERT_LE(log.captured().size(), 6u);
        ASSERT_GE(log.captured().size(), std::min<size_t>(3, static_cast<size_t>(i) + 1));
        EXPECT_EQ(log.captured().back(), "line " + std::to_string(i));
    }
    EXPECT_TRUE(log.contains("line 97"));
    EXPECT_FALSE(log.contains("line 10"));

    Log every;
    every.setCapture(true);
    for (int i = 0; i < 100; ++i) every.line("line " + std::to_string(i));
    EXPECT_EQ(every.captured().size(), 100u) << "a test's log keeps every line";
}

}  // namespace
}  // namespace engine::test
