// The JSON writer and reader together: records survive a round trip unchanged, numbers to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/json/reader.h"
#include "engine/json/writer.h"

namespace jsontest {

// Sends small records through the JSON writer and reader and checks both the exact text and the
// values that return. Each record has a jsonFields overload that lists its members, and toJson and
// fromJson work from that list. Tests of equality go through roundTrip, floating-point tests go
// through expectSameBits on top of it, and the reading tests feed handwritten text to fromJson.
// Later tests pass ReadOptions to fill an existing object and to allow members to be absent.
enum class Kind : int32_t { Sword, Bow, Staff };
LEAFROAD_ENUM_RANGE(Kind, Sword, Staff)

struct Inner {
    int32_t n = 0;
    std::string label;
    // Compares every member, so a field added here is checked by the round trip tests and must
    // also be listed in jsonFields to survive them.
    bool operator==(const Inner&) const = default;
};

struct Sample {
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    bool flag = false;
    std::string text;
    Kind kind = Kind::Sword;
    std::vector<Inner> inners;
    std::optional<Inner> maybe;
    engine::Color color;
    engine::ObjectHandle handle;
    engine::Ref<Inner> ref;
    std::vector<int64_t> longs;
    bool operator==(const Sample&) const = default;
};

// Has no equality operator because == would accept 0.0 for -0.0 and reject NaN against itself; the
// tests compare bits or call std::isnan.
struct Numbers {
    float f = 0;
    double d = 0;
};

struct Table {
    std::vector<Sample> dataArray;
};

// Reads only what the hub needs of a run save.
struct PlayerOnly {
    Inner player;
};

constexpr auto jsonFields(engine::json::Tag<Inner>) {
    return engine::json::fields(LEAFROAD_FIELD(Inner, n), LEAFROAD_FIELD(Inner, label));
}
// The order here is the order of the written members, which the exact text in
// MembersInDeclaredOrderInTheirJsonForms depends on.
constexpr auto jsonFields(engine::json::Tag<Sample>) {
    using T = Sample;
    return engine::json::fields(
        LEAFROAD_FIELD(T, i32), LEAFROAD_FIELD(T, u32), LEAFROAD_FIELD(T, i64),
        LEAFROAD_FIELD(T, flag), LEAFROAD_FIELD(T, text), LEAFROAD_FIELD(T, kind),
        LEAFROAD_FIELD(T, inners), LEAFROAD_FIELD(T, maybe), LEAFROAD_FIELD(T, color),
        LEAFROAD_FIELD(T, handle), LEAFROAD_FIELD(T, ref), LEAFROAD_FIELD(T, longs));
}
constexpr auto jsonFields(engine::json::Tag<Numbers>) {
    return engine::json::fields(LEAFROAD_FIELD(Numbers, f), LEAFROAD_FIELD(Numbers, d));
}
constexpr auto jsonFields(engine::json::Tag<Table>) {
    return engine::json::fields(LEAFROAD_FIELD(Table, dataArray));
}
constexpr auto jsonFields(engine::json::Tag<PlayerOnly>) {
    return engine::json::fields(LEAFROAD_FIELD(PlayerOnly, player));
}

}  // namespace jsontest

namespace {

using namespace jsontest;
using engine::json::fromJson;
using engine::json::toJson;

template <class T>
T roundTrip(const T& v) {
    // Reads with the default options, so a required member that the writer left out would raise an
    // error instead of quietly keeping its default.
    return fromJson<T>(toJson(v), "test");
}

TEST(JsonRoundTrip, TableOfRecordsComesBackEqual) {
    Table t;
    Sample extremes;
    extremes.i32 = std::numeric_limits<int32_t>::min();
    extremes.u32 = std::numeric_limits<uint32_t>::max();
    extremes.i64 = std::numeric_limits<int64_t>::min();
    // These values need integers kept out of doubles: (1 << 53) + 1 is 9007199254740993, which a
    // double would turn into 9007199254740992.
    extremes.longs = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max() - 1,
                      (int64_t{1} << 53) + 1, -1};
    extremes.kind = Kind::Staff;
    t.dataArray.push_back(extremes);

    Sample chinese;
    chinese.i32 = std::numeric_limits<int32_t>::max();
    chinese.flag = true;
    // Mixes multi-byte UTF-8 with characters JSON must escape: a carriage return, a newline,
    // quotes, a backslash and a tab.
    chinese.text = "类型:武器 等级30\r\n品质:4 \"引号\" \\ \t";
    chinese.inners = {{1, "魔剑"}, {2, ""}};
    chinese.maybe = Inner{7, "金币"};
    // Both fractions are exact in binary, 255/256 and 125/256.
    chinese.color = {0.99609375f, 0.48828125f, 0, 1};
    t.dataArray.push_back(chinese);
    // An untouched record covers the empty forms: no text, empty arrays and an absent optional.
    t.dataArray.push_back(Sample{});

    EXPECT_EQ(roundTrip(t).dataArray, t.dataArray);
}

TEST(JsonRoundTrip, HandlesAreNotStoredAndReadBackEmpty) {
    int dummy = 0;
    Sample s;
    // The address of an int only gives the handle a table pointer that is not null. It is no real
    // table, so nothing in this test may resolve the handle or follow the reference.
    s.handle = engine::ObjectHandle(reinterpret_cast<const engine::HandleTable*>(&dummy), 3, 4);
    s.ref = engine::Ref<Inner>(s.handle, reinterpret_cast<Inner*>(&dummy));
    std::string text = toJson(s);
    // The match spans both members, so it also needs handle and ref to stay next to each other in
    // jsonFields.
    EXPECT_NE(text.find("\"handle\":null,\"ref\":null"), std::string::npos) << text;
    Sample back = fromJson<Sample>(text, "test");
    EXPECT_TRUE(back.handle.empty());
    EXPECT_EQ(back.ref.raw(), nullptr);
}

TEST(JsonWrite, MembersInDeclaredOrderInTheirJsonForms) {
    Sample s;
    s.i32 = -5;
    s.u32 = 7;
    s.i64 = -9000000000;
    s.text = "剑";
    s.kind = Kind::Bow;
    s.inners = {{1, "a"}};
    s.color = {1, 0.5f, 0, 1};
    s.longs = {1, 2};
    // The whole text is compared, which fixes the forms as well: an enum as its number (Bow is 1),
    // an absent optional as null, and a whole float such as 1.0f without a decimal point.
    EXPECT_EQ(toJson(s),
              R"({"i32":-5,"u32":7,"i64":-9000000000,"flag":false,"text":"剑","kind":1,)"
              R"("inners":[{"n":1,"label":"a"}],"maybe":null,"color":{"r":1,"g":0.5,"b":0,"a":1},)"
              R"("handle":null,"ref":null,"longs":[1,2]})");
}

TEST(JsonWrite, NumbersInShortestExactForm) {
    struct Case {
        Numbers n;
        const char* json;
    };
    const Case cases[] = {
        {{0.1f, 0.1}, R"({"f":0.1,"d":0.1})"},
        {{-0.0f, -0.0}, R"({"f":-0.0,"d":-0.0})"},
        {{16777216.0f, 1e300}, R"({"f":16777216,"d":1e+300})"},
        {{std::numeric_limits<float>::infinity(), -std::numeric_limits<double>::infinity()},
         R"({"f":Infinity,"d":-Infinity})"},
    };
    for (const Case& c : cases) EXPECT_EQ(toJson(c.n), c.json);
}

// Compares bits, so that -0.0 against 0.0 and a neighbouring float both fail.
void expectSameBits(const Numbers& in) {
    Numbers out = roundTrip(in);
    EXPECT_EQ(std::bit_cast<uint32_t>(out.f), std::bit_cast<uint32_t>(in.f))
        << toJson(in) << " float " << in.f;
    EXPECT_EQ(std::bit_cast<uint64_t>(out.d), std::bit_cast<uint64_t>(in.d))
        << toJson(in) << " double " << in.d;
}

TEST(JsonRoundTrip, FloatsAndDoublesKeepEveryBit) {
    const Numbers edges[] = {
        // Shortest digits of this float read through a double round to its neighbour.
        {std::bit_cast<float>(0x15ae43fdu), 0.1},
        // The default parse flags of the library misread this double by one bit.
        {0, 2.0264606909210406e-281},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::denorm_min()},
        {std::numeric_limits<float>::max(), std::numeric_limits<double>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<double>::lowest()},
        {std::numeric_limits<float>::min(), std::numeric_limits<double>::min()},
        {-0.0f, -0.0},
        {1.0f / 3, 1.0 / 3},
        {16777217.0f, 9007199254740993.0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<double>::infinity()},
    };
    for (const Numbers& n : edges) expectSameBits(n);

    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 100000; ++i) {
        // One draw feeds both fields: the upper 32 bits become the float and all 64 the double,
        // which reaches subnormals and infinities as well as ordinary values.
        uint64_t bits = rng();
        Numbers n{std::bit_cast<float>(static_cast<uint32_t>(bits >> 32)),
                  std::bit_cast<double>(bits)};
        // NaN is written without its payload bits, so a bit comparison could fail;
        // NanReadsBackAsNan covers it. A NaN in either field skips the pair.
        if (std::isnan(n.f) || std::isnan(n.d)) continue;
        expectSameBits(n);
    }
}

TEST(JsonRoundTrip, NanReadsBackAsNan) {
    Numbers n{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    Numbers back = roundTrip(n);
    EXPECT_TRUE(std::isnan(back.f));
    EXPECT_TRUE(std::isnan(back.d));
}

TEST(JsonRead, IgnoresUnknownMembersAndAcceptsAnyOrder) {
    // Unknown members sit at both levels, one holding a nested array and object that must be
    // skipped whole, and label comes before n, against the declared order.
    const char* save =
        R"({"version":3,"player":{"extra":[1,{"deep":null}],"label":"勇者","n":41},"coins":5})";
    PlayerOnly p = fromJson<PlayerOnly>(save, "PlayData");
    EXPECT_EQ(p.player, (Inner{41, "勇者"}));
}

TEST(JsonRead, OptionalsAndHandlesMayBeNullOrMissing) {
    // Left without its closing brace so that each case below can add members before ending the
    // object.
    const char* base = R"({"i32":1,"u32":2,"i64":3,"flag":true,"text":"","kind":0,"inners":[],)"
                       R"("color":{"r":0,"g":0,"b":0,"a":0},"longs":[])";
    Sample missing = fromJson<Sample>(std::string(base) + "}", "test");
    EXPECT_FALSE(missing.maybe.has_value());
    // The object and the number given for handle and ref show that their stored value is accepted
    // in any of these shapes and ignored.
    Sample nulls =
        fromJson<Sample>(std::string(base) + R"(,"maybe":null,"handle":{"x":1},"ref":7})", "test");
    EXPECT_FALSE(nulls.maybe.has_value());
    EXPECT_TRUE(nulls.handle.empty());
}

TEST(JsonRead, KeepMissingLeavesFieldsAsTheyWere) {
    engine::json::ReadOptions keep;
    keep.keepMissing = true;
    Inner fresh = fromJson<Inner>(R"({"label":"x"})", "test", keep);
    EXPECT_EQ(fresh, (Inner{0, "x"}));

    Inner existing{9, "old"};
    // This overload fills the caller's object, so n keeps 9 where a freshly made Inner would have
    // 0.
    engine::json::fromJson(R"({"label":"new"})", "test", existing, keep);
    EXPECT_EQ(existing, (Inner{9, "new"}));
}

// An older stored format lacks the members added since: those named may be missing and keep
// their value; any other missing member is still an error naming its place.
TEST(JsonRead, NamedMembersMayBeMissing) {
    engine::json::ReadOptions older;
    // Each path names one exact place, array index included: label may be absent from entry 0 of
    // inners but not from entry 1, which the second case relies on.
    older.mayBeMissing = {"/inners/0/label", "/i32"};
    struct Case {
        const char* text;
        const char* error;  // nullptr when the text reads
    };
    // In the first case both absent members are named, so the text reads. The third has i32 but
    // lacks u32, and an error at the top level carries no path before its message.
    const Case cases[] = {
        {R"({"u32":1,"i64":2,"flag":true,"text":"","kind":0,"inners":[{"n":3}],"color":)"
         R"({"r":0,"g":0,"b":0,"a":1},"longs":[]})",
         nullptr},
        {R"({"u32":1,"i64":2,"flag":true,"text":"","kind":0,"inners":[{"n":3},{"n":4}],)"
         R"("color":{"r":0,"g":0,"b":0,"a":1},"longs":[]})",
         "test: /inners/1: missing field \"label\""},
        {R"({"i32":7,"i64":2,"flag":true,"text":"","kind":0,"inners":[],"color":)"
         R"({"r":0,"g":0,"b":0,"a":1},"longs":[]})",
         "test: missing field \"u32\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Sample read;
        // Differs from the default of 0, so the check below can tell a kept value from a reset
        // one.
        read.i32 = 5;
        try {
            engine::json::fromJson(c.text, "test", read, older);
            // Fails when a text that should be refused reads, while the check in the handler fails
            // when a text that should read is refused.
            EXPECT_EQ(c.error, nullptr) << "read";
            EXPECT_EQ(read.i32, 5);
            // Stops the test before the index below could go past the end of an empty vector.
            ASSERT_EQ(read.inners.size(), 1u);
            EXPECT_EQ(read.inners[0], (Inner{3, ""}));
        } catch (const engine::DataError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(JsonRead, KeepMissingChangesArrayEntriesInPlace) {
    engine::json::ReadOptions keep;
    keep.keepMissing = true;
    struct Case {
        const char* text;
        std::vector<Inner> expected;
    };
    const std::vector<Inner> before{{1, "a"}, {2, "b"}, {3, "c"}};
    // Entries are matched by position and a shorter array removes nothing: the first text changes
    // only entry 1, from 2 to 20, and the third entry stays. Entries past the old end are appended
    // from a default Inner, hence n is 0 beside "d".
    const Case cases[] = {
        {R"([{}, {"n":20}])", {{1, "a"}, {20, "b"}, {3, "c"}}},
        {R"([])", before},
        {R"([{}, {}, {}, {"label":"d"}])", {{1, "a"}, {2, "b"}, {3, "c"}, {0, "d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from a new copy, since the read changes the list in place.
        std::vector<Inner> list = before;
        engine::json::fromJson(c.text, "test", list, keep);
        EXPECT_EQ(list, c.expected);
    }
    // Without the option an array is read whole.
    EXPECT_EQ(fromJson<std::vector<Inner>>(R"([{"n":5,"label":""}])", "test"),
              (std::vector<Inner>{{5, ""}}));
}

TEST(JsonRead, SkipsByteOrderMark) {
    // EF BB BF is the UTF-8 byte order mark. The brace right after it is not a hex digit, so it
    // ends the last escape.
    EXPECT_EQ(fromJson<Inner>("\xEF\xBB\xBF{\"n\":2,\"label\":\"\"}", "test"), (Inner{2, ""}));
}

}  // namespace
