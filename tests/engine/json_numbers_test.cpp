// Numbers as the JSON reader takes them: the nearest double to the digits, integers kept exact,
// crafted digits that overran older number parsers, and the bounds on nesting and length.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/data_error.h"
#include "engine/json/reader.h"

namespace {

struct Holder {
    double d = 0;
};
struct WholeHolder {
    int64_t i = 0;
};

}  // namespace

namespace {

constexpr auto jsonFields(engine::json::Tag<Holder>) {
    return engine::json::fields(LEAFROAD_FIELD(Holder, d));
}
constexpr auto jsonFields(engine::json::Tag<WholeHolder>) {
    return engine::json::fields(LEAFROAD_FIELD(WholeHolder, i));
}

double readDouble(const std::string& number) {
    return engine::json::fromJson<Holder>("{\"d\":" + number + "}", "n.json").d;
}

std::string errorOf(const std::string& text) {
    try {
        engine::json::fromJson<Holder>(text, "n.json");
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "no error";
}

struct NumberCase {
    const char* text;
    double expected;  // compared bit for bit, so the sign of a zero counts
};

const NumberCase kNumbers[] = {
    // Digits that sent a full-precision parser into signed overflow and a wild read: the value
    // is about 1e-356, below the smallest double, so it is zero.
    {"100000000000000.0000000007777777111110000000004e-370", 0.0},
    {"-100000000000000.0000000007777777111110000000004e-370", -0.0},
    // Zeros with large exponents that the same parser read as 6.54e296 and -2.56e-144.
    {"0e99", 0.0},
    {"0E-91", 0.0},
    {"-0E-91", -0.0},
    {"0.000000e+400", 0.0},
    {"0e309", 0.0},
    // The nearest double, including the halfway cases that a fast parser rounds the wrong way.
    {"2.2250738585072011e-308", 2.2250738585072009e-308},
    {"4e-320", 4e-320},
    {"2.4703282292062328e-324", 4.9406564584124654e-324},
    {"2.4703282292062327e-324", 0.0},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"9007199254740993", 9007199254740992.0},
    {"0.1", 0.1},
    {"1e23", 1e23},
    // Integers past 64 bits are doubles.
    {"18446744073709551616", 18446744073709551616.0},
    {"-9223372036854775809", -9223372036854775808.0},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"-Infinity", -std::numeric_limits<double>::infinity()},
};

TEST(JsonNumbers, ReadAsTheNearestDoubleToTheirDigits) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::bit_cast<uint64_t>(readDouble(c.text)), std::bit_cast<uint64_t>(c.expected))
            << readDouble(c.text);
    }
    EXPECT_TRUE(std::isnan(readDouble("NaN")));
}

TEST(JsonNumbers, IntegersStayExactAcrossTheirWholeRange) {
    const int64_t cases[] = {std::numeric_limits<int64_t>::min(), -1, 0,
                             std::numeric_limits<int64_t>::max(), 9007199254740993};
    for (int64_t v : cases) {
        auto h = engine::json::fromJson<WholeHolder>("{\"i\":" + std::to_string(v) + "}", "n.json");
        EXPECT_EQ(h.i, v);
    }
}

struct RefusedCase {
    const char* name;
    std::string text;
    const char* message;
};

TEST(JsonNumbers, TextsBeyondTheBoundsAreRefusedWithTheReason) {
    const RefusedCase cases[] = {
        {"too large for a double", "{\"d\":1.8e308}",
         "n.json: the number 1.8e308 is too large for a double at byte 5"},
        {"too large by its exponent", "{\"d\":1e309}",
         "n.json: the number 1e309 is too large for a double at byte 5"},
        {"too large, with many digits", "{\"d\":" + std::string(400, '9') + "}",
         "n.json: the number 999999999999999999999999... is too large for a double at byte 5"},
        {"nested past the bound", std::string(100'000, '[') + std::string(100'000, ']'),
         "n.json: arrays and objects nest deeper than 64 levels at byte 64"},
        // The object is the first level.
        {"nested past the bound inside an object", "{\"d\":" + std::string(100'000, '['),
         "n.json: arrays and objects nest deeper than 64 levels at byte 68"},
    };
    for (const RefusedCase& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.name;
}

TEST(JsonNumbers, NestingAtTheBoundIsAccepted) {
    const std::string deep =
        "{\"d\":1," + std::string("\"x\":") + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_EQ(engine::json::fromJson<Holder>(deep, "n.json").d, 1.0);
}

TEST(JsonNumbers, ATextLongerThanTheBoundIsRefusedBeforeParsing) {
    engine::json::ReadOptions options;
    options.limits.maxBytes = 16;
    try {
        engine::json::fromJson<Holder>("{\"d\":1.0000000000000}", "n.json", options);
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(std::string(e.what()), "n.json: the text is 21 bytes, more than the 16 accepted");
    }
}

}  // namespace
