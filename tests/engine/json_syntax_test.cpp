// The JSON parser's reading of strings and structure: escapes decoded to UTF-8, malformed text
// refused with the byte where it went wrong, and the library's words for each syntax error.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/document.h"

namespace {

// Parses short texts straight into a rapidjson::Document, below the level of records and fields,
// and looks at what came out. Good text goes through parseDocument, which takes a source name, and
// malformed text through tryParseDocument, which hands back the failure as a value to inspect. The
// tests cover decoded strings, the byte and wording of each syntax error, and the order and
// nesting of a parsed structure.
struct StringCase {
    const char* json;
    const char* value;
};

TEST(JsonSyntax, EscapesDecodeToUtf8) {
    const StringCase cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9\u4E2D")", "é中"},
        {R"("\ud83d\ude00")", "😀"},
        {"\"宝箱\"", "宝箱"},
    };
    for (const StringCase& c : cases) {
        rapidjson::Document doc;
        engine::json::parseDocument(doc, c.json, "s.json");
        ASSERT_TRUE(doc.IsString()) << c.json;
        // Built from pointer and length, so bytes after an embedded zero would count in the
        // comparison.
        EXPECT_EQ(std::string(doc.GetString(), doc.GetStringLength()), c.value) << c.json;
    }
    // Kept out of the table because its const char* value would end at the zero; here the expected
    // string is given its length of 3.
    rapidjson::Document doc;
    engine::json::parseDocument(doc, R"("a\u0000b")", "s.json");
    EXPECT_EQ(std::string(doc.GetString(), doc.GetStringLength()), std::string("a\0b", 3));
}

struct BadCase {
    const char* name;
    std::string json;
    // Has no source name in front, as tryParseDocument is not given one.
    const char* message;
};

TEST(JsonSyntax, MalformedTextNamesTheByteAndTheFault) {
    // Bytes count from 0, and the position depends on the fault. A bad escape is reported at its
    // backslash, so `["\q"]` fails at byte 2, and a bad word at its first letter. In `[01]` the 0
    // is taken as a complete number, so the complaint is about a missing comma at byte 2. The byte
    // order mark counts too: alone, it puts the empty document at byte 3.
    const BadCase cases[] = {
        {"lone low surrogate", R"(["\udc00"])",
         "syntax error at byte 2: The surrogate pair in string is invalid."},
        {"high surrogate alone", R"(["\ud800x"])",
         "syntax error at byte 2: The surrogate pair in string is invalid."},
        {"bad hex", R"(["\u12g4"])",
         "syntax error at byte 2: Incorrect hex digit after \\u escape in string."},
        {"unknown escape", R"(["\q"])",
         "syntax error at byte 2: Invalid escape character in string."},
        {"raw control character", "[\"a\x01\"]",
         "syntax error at byte 3: Invalid escape character in string."},
        {"unterminated string", "[\"abc",
         "syntax error at byte 5: Missing a closing quotation mark in string."},
        {"overlong encoding", "[\"\xC0\xAF\"]",
         "syntax error at byte 2: Invalid encoding in string."},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]",
         "syntax error at byte 2: Invalid encoding in string."},
        {"missing colon", R"({"a" 1})",
         "syntax error at byte 5: Missing a colon after a name of object member."},
        {"trailing comma in an object", R"({"a":1,})",
         "syntax error at byte 7: Missing a name for object member."},
        {"trailing comma in an array", "[1,]", "syntax error at byte 3: Invalid value."},
        {"leading zero", "[01]",
         "syntax error at byte 2: Missing a comma or ']' after an array element."},
        {"fraction without digits", "[1.]",
         "syntax error at byte 3: Miss fraction part in number."},
        {"exponent without digits", "[1e+]", "syntax error at byte 4: Miss exponent in number."},
        {"a word that is not a value", "[tru]", "syntax error at byte 1: Invalid value."},
        {"only a byte order mark", "\xEF\xBB\xBF",
         "syntax error at byte 3: The document is empty."},
    };
    for (const BadCase& c : cases) {
        rapidjson::Document doc;
        auto failure = engine::json::tryParseDocument(doc, c.json);
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_EQ(failure->message(), c.message) << c.name;
        // A failed parse leaves the document null, with nothing half-read in it.
        EXPECT_TRUE(doc.IsNull()) << c.name;
    }
}

TEST(JsonSyntax, StructureReadsBackInOrder) {
    rapidjson::Document doc;
    engine::json::parseDocument(doc, R"( {"a": [1, {"b": null}, []], "c": {}, "a": true} )",
                                "s.json");
    ASSERT_TRUE(doc.IsObject());
    // Three members, since the repeated "a" is not merged. It has to be an ASSERT: the steps of
    // the iterator below rely on that count.
    ASSERT_EQ(doc.MemberCount(), 3u);
    // Walks by position because a lookup by name would find only the first "a".
    auto m = doc.MemberBegin();
    EXPECT_STREQ(m->name.GetString(), "a");
    ASSERT_TRUE(m->value.IsArray());
    ASSERT_EQ(m->value.Size(), 3u);
    EXPECT_EQ(m->value[0].GetInt(), 1);
    EXPECT_TRUE(m->value[1]["b"].IsNull());
    EXPECT_TRUE(m->value[2].Empty());
    ++m;
    EXPECT_STREQ(m->name.GetString(), "c");
    EXPECT_TRUE(m->value.ObjectEmpty());
    ++m;
    // A repeated name is kept as the library keeps it; readers take the first.
    EXPECT_TRUE(m->value.IsTrue());
}

}  // namespace
