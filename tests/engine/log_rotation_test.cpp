// The log file rotates at its size limit: the current file and the one before it together hold
// the latest lines, and neither grows past the limit by more than a line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/engine/temp_dir.h"

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

constexpr std::uintmax_t kLimit = 1000;

TEST(LogRotation, KeepsTheLatestLinesWithinTwoFilesOfTheLimit) {
    leafroad_test::TempDir dir;
    const auto path = dir / "leafroad.log";
    auto older = path;
    older += ".1";
    const std::string body(99, 'x');
    {
        engine::Log log;
        ASSERT_TRUE(log.openFile(path, kLimit));
        for (int i = 0; i < 35; ++i) log.line(std::to_string(i % 10) + body);
    }
    EXPECT_LE(std::filesystem::file_size(path), kLimit);
    EXPECT_LE(std::filesystem::file_size(older), kLimit + body.size() + 2);
    // 35 lines of 101 bytes: 10 to a file, so the last 5 are current and 10 before them kept.
    EXPECT_EQ(linesOf(path).size(), 5u);
    EXPECT_EQ(linesOf(older).size(), 10u);
    EXPECT_EQ(linesOf(path).back(), "4" + body);

    // A start that finds the file already past the limit starts a new one.
    {
        std::ofstream(path, std::ios::app) << std::string(kLimit, 'y') << '\n';
        engine::Log log;
        ASSERT_TRUE(log.openFile(path, kLimit));
        log.line("fresh");
    }
    EXPECT_EQ(linesOf(path), std::vector<std::string>{"fresh"});
}

}  // namespace
