// The JSON text writer's strings: escapes, and text that is not UTF-8 refused without leaving a
// separator or half a string behind.
#include "engine/json/text_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::json::TextWriter;

TEST(JsonTextWriter, EscapesWhatJsonCannotHoldAsItIs) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"剑 sword", R"("剑 sword")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001F")"},
        {std::string("\0", 1), R"("\u0000")"},
        {"", R"("")"},
    };
    for (const Case& c : cases) {
        TextWriter w;
        ASSERT_TRUE(w.string(c.in)) << c.out;
        EXPECT_EQ(w.text(), c.out);
    }
}

TEST(JsonTextWriter, TextThatIsNotUtf8LeavesNothingBehind) {
    // A lone continuation byte, an overlong form, a surrogate, a cut-off sequence, an escape
    // before the bad byte: each comes after a written element, so a stray comma would show.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE5\x89", "a\"\xFF"}) {
        TextWriter w;
        w.startArray();
        w.integer(1);
        EXPECT_FALSE(w.string(bad));
        EXPECT_TRUE(w.string("ok"));
        w.endArray();
        EXPECT_EQ(w.text(), R"([1,"ok"])");

        TextWriter k;
        k.startObject();
        EXPECT_FALSE(k.key(bad));
        ASSERT_TRUE(k.key("n"));
        k.integer(2);
        k.endObject();
        EXPECT_EQ(k.text(), R"({"n":2})");
    }
}

}  // namespace
