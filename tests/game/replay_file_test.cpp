// The replay file reads back what it was written from, and refuses a damaged one naming the field.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/data_error.h"
#include "game/data/replay_file.h"

namespace {

// Writes one filled replay to text and reads it back, then damages that text in one spot at a time
// and expects a DataError. Both tests start from this same sample. The damage cases search for
// fragments of its JSON, such as the level 42 or the second press's step 9, so a value changed
// here must be changed in its case too.
leaf::ReplayFile sample() {
    leaf::ReplayFile f;
    f.run.id = 4;
    f.run.seed = 99;
    f.run.position = 1234567890123ull;
    f.run.continued = true;
    f.run.presses = {{3, 10.5f, 20}, {9, 1, 2}};
    f.run.speeds = {{1, 1}, {50, 3}};
    f.run.stored = {{"attackPush1", 1, 0, 2.5f, ""}};
    f.run.level = 42;
    f.runSave = "{\"version\":2}";
    return f;
}

TEST(ReplayFile, ReadsBackWhatItWasWrittenFrom) {
    const leaf::ReplayFile f = sample();
    const leaf::ReplayFile back = leaf::readReplayFile(leaf::replayFileText(f), "run.replay");
    EXPECT_EQ(back.run, f.run);
    EXPECT_EQ(back.runSave, f.runSave);
}

TEST(ReplayFile, ADamagedFileIsRefusedNamingTheFileAndTheField) {
    const std::string whole = leaf::replayFileText(sample());
    struct Case {
        const char* from;
        const char* to;
        const char* names;
    };
    // The step case turns the second press's 9 into 1, which falls before the first press's 3, so
    // the refusal names index 1.
    const Case cases[] = {
        {"\"format\":\"leafroad replay\"", "\"format\":\"save\"", "/format"},
        {"\"version\":1,\"run\"", "\"version\":9,\"run\"", "/version"},
        {"\"run\":{\"version\":1", "\"run\":{\"version\":0", "/run/version"},
        {"\"step\":9", "\"step\":1", "/run/presses/1/step"},
        {"\"level\":42", "\"level\":-0.5", "/run/level"},
        {"\"runSave\":\"{\\\"version\\\":2}\"", "\"runSave\":\"\"", "/runSave"},
        {"\"seed\":99,", "", "seed"},
    };
    for (const Case& c : cases) {
        std::string text = whole;
        const size_t at = text.find(c.from);
        // A fragment that is no longer in the text stops the test here, before replace is given
        // npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        SCOPED_TRACE(text);
        try {
            leaf::readReplayFile(text, "run.replay");
            ADD_FAILURE() << "read";
        } catch (const engine::DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("run.replay"), std::string::npos) << what;
            EXPECT_NE(what.find(c.names), std::string::npos) << what;
        }
    }
}

}  // namespace
