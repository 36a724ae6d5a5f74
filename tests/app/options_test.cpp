// The command line as the program reads it: what each accepted line asks for, and the lines
// refused before anything starts.
#include "app/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// Calls app::parseOptions inside the test process and checks which side of its result comes back:
// Options for a line that may start the game, or an int exit status for one that ends the program.
// parse turns a list of words into argc and argv and passes this fixed scene list. Two
// parameterised suites run over tables of lines: AcceptedLine compares five option fields,
// EndingLine only whether the status is 0.
const app::SceneList kScenes{{"homepage", "Firstpage", "playscence"}, "homepage", "the title"};

// Runs the parser over `args` as if they followed the program's name.
std::variant<app::Options, int> parse(const std::vector<const char*>& args) {
    // argv needs writable characters, so the words are copied into strings that own them. All
    // words must be in place before the pointers are taken, because a growing vector may move its
    // strings.
    std::vector<std::string> words{"leafroad"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), kScenes);
}

// An accepted line and the options it must give. An empty seed means that none was asked for; 0
// frames and an empty screenshot are what a line without those options gives.
struct AcceptedCase {
    const char* name;
    std::vector<const char*> args;
    std::string scene;
    std::optional<uint64_t> seed;
    bool headless;
    int frames;
    std::string screenshot;
};

class AcceptedLine : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedLine, AsksForWhatItSays) {
    const AcceptedCase& c = GetParam();
    auto parsed = parse(c.args);
    // Stops the test on the wrong alternative, where std::get would throw.
    ASSERT_TRUE(std::holds_alternative<app::Options>(parsed));
    const app::Options& o = std::get<app::Options>(parsed);
    EXPECT_EQ(o.scene, c.scene);
    // Compares optionals, so a missing seed is not the same as a seed of 0.
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.headless, c.headless);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.screenshot, c.screenshot);
}

// The first row pins the defaults, and the others show that options not given keep them: the
// headless row names no scene and still expects homepage, the default in kScenes.
INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedLine,
    ::testing::Values(
        AcceptedCase{"nothing opens the default scene", {}, "homepage", {}, false, 0, ""},
        AcceptedCase{"a scene and a seed",
                     {"--scene", "playscence", "--seed", "7"},
                     "playscence",
                     7,
                     false,
                     0,
                     ""},
        AcceptedCase{"headless for some frames",
                     {"--headless", "--frames", "120"},
                     "homepage",
                     {},
                     true,
                     120,
                     ""},
        AcceptedCase{"a screenshot",
                     {"--scene", "Firstpage", "--screenshot", "hub.png", "--frames", "3"},
                     "Firstpage",
                     {},
                     false,
                     3,
                     "hub.png"}),
    leafroad_test::CaseName());

// A line for which the parser itself settles the exit status. Only zero or nonzero is recorded, so
// the exact status of a mistake is not pinned here.
struct EndingCase {
    const char* name;
    std::vector<const char*> args;
    bool success;  // --help and --version end the program with status 0, mistakes do not
};

class EndingLine : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingLine, EndsBeforeAnythingStarts) {
    const EndingCase& c = GetParam();
    auto parsed = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    EXPECT_EQ(std::get<int>(parsed) == 0, c.success);
}

// Besides an unknown option and an unreadable number, the mistakes are options that are accepted
// in other company: --frames needs a headless or screenshot run to count for, --headless needs
// --frames, and --headless and --screenshot exclude each other.
INSTANTIATE_TEST_SUITE_P(
    Lines, EndingLine,
    ::testing::Values(EndingCase{"help", {"--help"}, true},
                      EndingCase{"version", {"--version"}, true},
                      EndingCase{"an unknown option", {"--fly"}, false},
                      EndingCase{"frames without a run to count them", {"--frames", "5"}, false},
                      EndingCase{"headless without frames", {"--headless"}, false},
                      EndingCase{"a screenshot and headless at once",
                                 {"--headless", "--screenshot", "a.png", "--frames", "5"},
                                 false},
                      EndingCase{
                          "frames that are no number", {"--headless", "--frames", "abc"}, false}),
    leafroad_test::CaseName());

}  // namespace
}  // namespace leafroad_test
