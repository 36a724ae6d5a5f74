// What the JSON reader refuses and how it says so: the source, the JSON pointer, the expectation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/reader.h"
#include "engine/json/writer.h"

#include "tests/helpers/case_names.h"

namespace jsonerrortest {

// Feeds the JSON reader texts that are each wrong in one way and checks the exact words of the
// DataError it throws. The cases are mostly built by tableWith, which damages one member in the
// last row of an otherwise good table, so the row number in the expected pointer is the index
// passed in. Row, Table and their jsonFields overloads give the reader a record with integer,
// enum, float, bool, string and list members to fail on. The limit tests at the end check the
// array bound from its accepting side and the writer's refusal of bad text.
enum class Kind : int32_t { Weapons, Shields, Helmets, Shoes, Coin, Necklaces, Cufflinks };
// Gives the reader the bounds it enforces for Kind: Weapons is 0 and Cufflinks is 6, so 7 and -1
// are both refused with "from 0 to 6". A value added after Cufflinks needs this line and those
// messages changed too.
LEAFROAD_ENUM_RANGE(Kind, Weapons, Cufflinks)

struct Row {
    // Unsigned, so -1 is refused against the range 0 to 4294967295 and does not wrap round.
    uint32_t itemId = 0;
    std::string name;
    Kind type = Kind::Weapons;
    int32_t wtype = 0;
    // A number that fits a double can still be too large here: 1e39 is past the largest float,
    // about 3.4e38.
    float scale = 0;
    bool flag = false;
    std::vector<int32_t> list;
};

struct Table {
    std::vector<Row> dataArray;
};

// Found by argument-dependent lookup through the Row inside Tag, so it has to stay in Row's
// namespace. The member names given here are the names looked for in the JSON.
constexpr auto jsonFields(engine::json::Tag<Row>) {
    using T = Row;
    return engine::json::fields(LEAFROAD_FIELD(T, itemId), LEAFROAD_FIELD(T, name),
                                LEAFROAD_FIELD(T, type), LEAFROAD_FIELD(T, wtype),
                                LEAFROAD_FIELD(T, scale), LEAFROAD_FIELD(T, flag),
                                LEAFROAD_FIELD(T, list));
}
constexpr auto jsonFields(engine::json::Tag<Table>) {
    return engine::json::fields(LEAFROAD_FIELD(Table, dataArray));
}

}  // namespace jsonerrortest

namespace {

using leafroad_test::PrintTo;

using jsonerrortest::Table;

constexpr const char* kSource = "DataAssets/weaponsitem.json";
// Valid as it stands, so the rows before the damaged one read without error. No value in it holds
// a comma or a closing brace, because tableWith takes the first of either after the colon as the
// end of a value.
constexpr const char* kGoodRow =
    R"({"itemId":0,"name":"铁剑","type":0,"wtype":0,"scale":1,"flag":false,"list":[]})";

// A table whose row `index` has one member replaced (or removed, when `value` is empty).
std::string tableWith(int index, const std::string& member, const std::string& value) {
    std::string rows;
    for (int i = 0; i <= index; ++i) {
        std::string row = kGoodRow;
        if (i == index) {
            // The opening quote is part of the search, so "type" does not match inside "wtype".
            // The member has to be one that kGoodRow has.
            size_t at = row.find("\"" + member + "\":");
            size_t end = row.find_first_of(",}", row.find(':', at));
            // Removal takes the comma before the member along with it: dropping wtype erases
            // `,"wtype":0`. The first member starts at position 1 with no comma before it, so
            // there the same count takes the comma after it.
            if (value.empty())
                row.erase(at > 1 ? at - 1 : at, end - at + 1);
            else
                row.replace(at, end - at, "\"" + member + "\":" + value);
        }
        rows += (i ? "," : "") + row;
    }
    return R"({"dataArray":[)" + rows + "]}";
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
    // High enough to stay out of the way; the ArrayTooLong case lowers it to 2.
    size_t maxArrayLength = 1'000'000;
};

class JsonErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(JsonErrors, MessageNamesSourcePathAndExpectation) {
    const ErrorCase& c = GetParam();
    engine::json::ReadOptions options;
    options.maxArrayLength = c.maxArrayLength;
    try {
        engine::json::fromJson<Table>(c.text, kSource, options);
        // Reached only when the read succeeds, which is itself the failure; another exception type
        // is not caught here and also fails the test.
        FAIL() << "no error for " << c.text;
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.what(), std::string(kSource) + ": " + c.message);
        EXPECT_EQ(e.source(), kSource);
    }
}

// Longer than the reader quotes back: of these 60 letters the message shows the first 40, then
// "...".
const std::string kLong(60, 'x');

// Errors in a value carry a JSON pointer with elements counted from 0, and an error at the root
// has no pointer at all. Syntax errors carry a byte offset instead, also from 0: in
// `{"dataArray":[} )` the bracket is byte 13, so the stray brace is byte 14. A missing field is
// reported at the row that lacks it, not at a pointer to the field.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonErrors,
    testing::Values(
        ErrorCase{"EnumGivenText", tableWith(12, "type", "\"剑\""),
                  "/dataArray/12/type: expected an integer from 0 to 6, found \"剑\""},
        ErrorCase{"EnumOutOfRange", tableWith(2, "type", "7"),
                  "/dataArray/2/type: expected an integer from 0 to 6, found 7"},
        ErrorCase{"EnumNegative", tableWith(0, "type", "-1"),
                  "/dataArray/0/type: expected an integer from 0 to 6, found -1"},
        ErrorCase{"MissingField", tableWith(3, "wtype", ""),
                  "/dataArray/3: missing field \"wtype\""},
        ErrorCase{"UnsignedNegative", tableWith(1, "itemId", "-1"),
                  "/dataArray/1/itemId: expected an integer from 0 to 4294967295, found -1"},
        ErrorCase{"IntTooBig", tableWith(0, "wtype", "2147483648"),
                  "/dataArray/0/wtype: expected an integer from -2147483648 to 2147483647, "
                  "found 2147483648"},
        ErrorCase{"IntGivenFraction", tableWith(0, "wtype", "1.5"),
                  "/dataArray/0/wtype: expected an integer from -2147483648 to 2147483647, "
                  "found 1.5"},
        ErrorCase{"FloatOutOfRange", tableWith(0, "scale", "1e39"),
                  "/dataArray/0/scale: expected a number in the range of a float, found 1e+39"},
        ErrorCase{"FloatGivenText", tableWith(0, "scale", "\"1\""),
                  "/dataArray/0/scale: expected a number, found \"1\""},
        ErrorCase{"BoolGivenNumber", tableWith(0, "flag", "1"),
                  "/dataArray/0/flag: expected true or false, found 1"},
        ErrorCase{"StringGivenNull", tableWith(0, "name", "null"),
                  "/dataArray/0/name: expected a string, found null"},
        ErrorCase{"LongStringIsCut", tableWith(0, "itemId", "\"" + kLong + "\""),
                  "/dataArray/0/itemId: expected an integer from 0 to 4294967295, found \"" +
                      kLong.substr(0, 40) + "...\""},
        ErrorCase{"ArrayGivenObject", tableWith(0, "list", "{}"),
                  "/dataArray/0/list: expected an array, found an object"},
        ErrorCase{"ArrayElement", tableWith(0, "list", "[1,true]"),
                  "/dataArray/0/list/1: expected an integer from -2147483648 to 2147483647, "
                  "found true"},
        ErrorCase{"RootNotObject", "[]", "expected an object, found an array"},
        ErrorCase{"ArrayTooLong", tableWith(2, "flag", "true"),
                  "/dataArray: expected an array of at most 2 elements, found 3", 2},
        ErrorCase{"SyntaxError", R"({"dataArray":[} )", "syntax error at byte 14: Invalid value."},
        ErrorCase{"Truncated", R"({"dataArray":[{"itemId":1)",
                  "syntax error at byte 25: Missing a comma or '}' after an object member."},
        ErrorCase{"Empty", "", "syntax error at byte 0: The document is empty."},
        ErrorCase{"TrailingText", R"({"dataArray":[]} x)",
                  "syntax error at byte 17: The document root must not be followed by other "
                  "values."},
        ErrorCase{"InvalidUtf8", "{\"dataArray\":[],\"x\":\"\xC3\x28\"}",
                  "syntax error at byte 21: Invalid encoding in string."}),
    leafroad_test::CaseName());

// The bound is inclusive: index 2 makes three rows, which pass with a limit of 3, while the same
// text fails with a limit of 2 in ArrayTooLong.
TEST(JsonLimits, ArrayAtTheLimitIsAccepted) {
    engine::json::ReadOptions options;
    options.maxArrayLength = 3;
    EXPECT_EQ(engine::json::fromJson<Table>(tableWith(2, "flag", "true"), kSource, options)
                  .dataArray.size(),
              3u);
}

TEST(JsonLimits, WriterRefusesInvalidUtf8) {
    jsonerrortest::Row row;
    // C3 opens a two-byte sequence, but 28 is a plain "(" and cannot continue it.
    row.name = "\xC3\x28";
    EXPECT_THROW(engine::json::toJson(row), engine::DataError);
}

}  // namespace
