// The simulator's balance options: a file of changes for one simulation, and two balances
// compared, with the simulation's own options on either side of "compare".
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/options.h"

namespace leafroad_test {
namespace {

// Puts command lines through app::parseOptions and checks which side of the returned variant comes
// back. Accepted words give an app::Options whose simulate part carries the balance file, the
// compared pair and the run count; refused words give a nonzero int. Both tests reach the parser
// through parse, which lays the words out as main would receive them.
const app::SceneList kScenes{{"homepage", "Firstpage", "playscence"}, "homepage", "the title"};

std::variant<app::Options, int> parse(std::vector<std::string> words) {
    // The program name goes in before any pointer is taken, since the insertion may move the
    // strings and leave earlier pointers dangling.
    words.insert(words.begin(), "leafroad");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), kScenes);
}

TEST(SimulateOptions, NameTheBalancesTheyPlay) {
    struct Case {
        std::vector<std::string> args;
        std::string balance;
        std::vector<std::string> compare;
        int runs;
    };
    // The second row gives no --runs and so expects the default of 100. The last two put --runs
    // before and after compare, and both places must count.
    const Case cases[] = {
        {{"simulate", "--runs", "3"}, "", {}, 3},
        {{"simulate", "--balance", "changes.json"}, "changes.json", {}, 100},
        {{"simulate", "--runs", "40", "compare", "a.json", "b.json"}, "", {"a.json", "b.json"}, 40},
        {{"simulate", "compare", "a.json", "b.json", "--runs", "7"}, "", {"a.json", "b.json"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<app::Options>(parsed));
        const app::SimulateOptions& sim = *std::get<app::Options>(parsed).simulate;
        EXPECT_EQ(sim.balance, c.balance);
        EXPECT_EQ(sim.compare, c.compare);
        EXPECT_EQ(sim.runs, c.runs);
    }
}

TEST(SimulateOptions, RefuseACompareWithoutItsTwoFilesOrWithAnotherBalance) {
    const std::vector<std::string> refused[] = {
        {"simulate", "compare", "a.json"},
        {"simulate", "--balance", "c.json", "compare", "a.json", "b.json"},
        {"simulate", "--balance"},
    };
    for (const auto& args : refused) {
        auto parsed = parse(args);
        // This has to stop the test on failure, because std::get<int> below throws when the
        // variant holds Options.
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << args.back();
        EXPECT_NE(std::get<int>(parsed), 0);
    }
}

}  // namespace
}  // namespace leafroad_test
