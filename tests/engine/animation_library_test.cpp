// Reading animations.json: a complete controller, and errors that name the file and the place.
#include "engine/animation/animation_library.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/json/data_error.h"
#include "tests/helpers/asset_dir.h"

namespace engine {
namespace {

// Feeds JSON text to AnimationLibrary::parse and checks the controllers it builds, then the
// DataError it throws for faulty text. The good case reads one controller back, including a value
// filled in for a field left out. The error cases run through a table and compare the whole
// message, so the file name, the path to the value and the wording are all fixed here. The last
// test goes through load and a folder on disk, where a file that is not there must also end in a
// DataError.
TEST(AnimationLibraryTest, ReadsControllersStatesEventsAndTransitions) {
    auto lib = AnimationLibrary::parse(R"({ "controllers": { "hero": {
        "default": "run",
        "states": {
          "run": { "length": 0.6, "frames": ["hero_run_0", "hero_run_1"],
                   "events": [ { "time": 0.5, "function": "b" }, { "time": 0.1, "function": "a" },
                               { "time": 0.5, "function": "c" } ] },
          "dead": { "length": 1, "loop": false } },
        "transitions": [
          { "from": "*", "trigger": "die", "to": "dead" },
          { "from": "run", "integer": "AnimState", "equals": -1, "to": "dead" },
          { "from": "dead", "exitTime": 1, "to": "run" } ] } } })",
                                       "animations.json");
    const AnimatorController* hero = lib.find("hero");
    // ASSERT stops the test here on null, since the lines below dereference the pointer.
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(lib.find("boss"), nullptr);
    EXPECT_EQ(hero->name, "hero");
    EXPECT_EQ(hero->defaultState, "run");
    const AnimationClip& run = hero->states.at("run");
    EXPECT_EQ(run.name, "run");
    EXPECT_FLOAT_EQ(run.length, 0.6f);
    // The text gives "run" no "loop" field, so this checks the default; "dead" turns looping off
    // explicitly.
    EXPECT_TRUE(run.loop);
    EXPECT_EQ(run.frames, (std::vector<std::string>{"hero_run_0", "hero_run_1"}));
    // Sorted by time, ties in the written order.
    std::vector<std::string> order;
    // Written as b at 0.5, a at 0.1 and c at 0.5. Only a may move and b must stay ahead of c, so a
    // sort that reorders equal times would fail.
    for (const auto& e : run.events) order.push_back(e.function);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(hero->states.at("dead").loop);
    ASSERT_EQ(hero->transitions.size(), 3u);
    EXPECT_EQ(hero->transitions[0].trigger, "die");
    EXPECT_EQ(hero->transitions[1].integer, "AnimState");
    EXPECT_EQ(hero->transitions[1].equals, -1);
    EXPECT_EQ(hero->transitions[2].exitTime, 1.0f);
    // A transition without "exitTime" leaves the optional empty, which stays distinct from an exit
    // time of 0.
    EXPECT_FALSE(hero->transitions[0].exitTime.has_value());
}

TEST(AnimationLibraryTest, ErrorsNameTheFileAndThePlace) {
    // Each text is a controller "hero" with a state "run" unless it says otherwise.
    auto hero = [](std::string states, std::string rest = "") {
        // The text opens three objects and the tail closes them. `rest` lands inside the
        // controller after its states, so it has to begin with a comma when it adds a field.
        return R"({ "controllers": { "hero": { "default": "run", "states": )" + states + rest +
               "} } }";
    };
    // A valid state, so that in the cases using it the fault lies in the transitions alone.
    std::string run = R"({ "run": { "length": 1 } })";
    struct Case {
        std::string text;
        // The complete text of what(). In the first case the 17 bytes of input end before any
        // value, so the offset given is the end of the text.
        std::string message;
    } cases[] = {
        {"{ \"controllers\": ", "a.json: syntax error at byte 17: Invalid value."},
        {"{}", "a.json: missing field \"controllers\""},
        {hero(R"({ "run": { "length": true } })"),
         "a.json: /controllers/hero/states/run/length: expected a number, found true"},
        {hero(R"({ "run": { "length": 0 } })"),
         "a.json: /controllers/hero/states/run/length: expected seconds above 0, found 0"},
        {hero(R"({ "run": { "loop": true } })"),
         "a.json: /controllers/hero/states/run: missing field \"length\""},
        {hero(R"({ "run": { "lenght": 1 } })"),
         "a.json: /controllers/hero/states/run/lenght: unknown field; expected one of length, "
         "loop, frames, events"},
        {hero(R"({ "run": { "length": 1, "frames": ["a", 3] } })"),
         "a.json: /controllers/hero/states/run/frames/1: expected a string, found 3"},
        {hero(R"({ "run": { "length": 1, "events": [ { "time": 1.5, "function": "f" } ] } })"),
         "a.json: /controllers/hero/states/run/events/0/time: expected a normalized time from 0 "
         "to 1, found 1.5"},
        {hero(R"({ "run": { "length": 1, "events": [ { "time": 0.5 } ] } })"),
         "a.json: /controllers/hero/states/run/events/0: missing field \"function\""},
        {hero(R"({ "walk": { "length": 1 } })"),
         "a.json: /controllers/hero/default: expected a state of this controller, found \"run\""},
        {hero(run, R"(, "transitions": [ { "from": "*", "to": "run" } ])"),
         "a.json: /controllers/hero/transitions/0: a transition needs a \"trigger\", an "
         "\"integer\" or an \"exitTime\""},
        {hero(run, R"(, "transitions": [ { "from": "*", "trigger": "t", "to": "fly" } ])"),
         "a.json: /controllers/hero/transitions/0/to: expected a state of this controller, found "
         "\"fly\""},
        {hero(run, R"(, "transitions": [ { "from": "run", "integer": "n", "to": "run" } ])"),
         "a.json: /controllers/hero/transitions/0: missing field \"equals\""},
    };
    for (const Case& c : cases) {
        try {
            AnimationLibrary::parse(c.text, "a.json");
            // Reached only when parse returns. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

TEST(AnimationLibraryTest, LoadsFromTheAssetsFolder) {
    leafroad_test::AssetDir assets;
    assets.write("animations.json", R"({ "controllers": { "box": { "default": "shut",
        "states": { "shut": { "length": 1 } } } } })");
    Resources resources(assets.path());
    // With no file name given, load reads animations.json. The library is a temporary, so the
    // pointer is only compared with null within this statement.
    EXPECT_NE(AnimationLibrary::load(resources).find("box"), nullptr);
    try {
        AnimationLibrary::load(resources, "missing.json");
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.source(), "missing.json");
    }
}

}  // namespace
}  // namespace engine
