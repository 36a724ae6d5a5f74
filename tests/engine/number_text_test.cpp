// The portable number text against the standard library's own conversions, where it has them:
// every written text must match std::to_chars byte for byte, and every read must match
// std::from_chars, so that saves stay the same across the switch and across platforms.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/util/assign_changed.h"
#include "engine/util/number_text.h"

namespace {

template <class F>
std::string ours(F v) {
    char buf[engine::kShortestTextMax];
    return std::string(buf, engine::writeShortest(buf, v));
}

template <class F>
std::string standard(F v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Values at the edges of each layout: the switch between plain and exponent forms, whole numbers
// past the exact integers, the smallest and largest values.
const double kEdgeDoubles[] = {0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               0.1,
                               0.0001,
                               0.00001,
                               123.456,
                               1e15,
                               1e16,
                               1e21,
                               1e22,
                               9.5e21,
                               123456789012345678.0,
                               1152921504606846976.0,
                               123456789012345678901.0,
                               9007199254740993.0,
                               5e-324,
                               2.2250738585072014e-308,
                               std::numeric_limits<double>::max(),
                               1e100,
                               1e-100,
                               0.3,
                               2.5e-7};
const float kEdgeFloats[] = {0.0f,    -0.0f,       0.1f,        1e10f,  3.4e38f,
                             1.5e13f, 50331648.0f, 16777217.0f, 1e-45f, 1.17549435e-38f,
                             0.3f,    123456.789f, 7e6f};

TEST(NumberText, WritesWhatTheStandardLibraryWrites) {
    for (double v : kEdgeDoubles) EXPECT_EQ(ours(v), standard(v)) << standard(v);
    for (float v : kEdgeFloats) EXPECT_EQ(ours(v), standard(v)) << standard(v);
    std::mt19937_64 bits(7);
    for (int i = 0; i < 20000; ++i) {
        const auto d = std::bit_cast<double>(bits());
        if (std::isfinite(d)) {
            ASSERT_EQ(ours(d), standard(d)) << standard(d);
        }
        const auto f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (std::isfinite(f)) {
            ASSERT_EQ(ours(f), standard(f)) << standard(f);
        }
        // Numbers a game writes: small magnitudes with few digits.
        const double game =
            std::round(std::ldexp(static_cast<double>(bits() % 100000), -10) * 100) / 100;
        ASSERT_EQ(ours(game), standard(game));
        ASSERT_EQ(ours(static_cast<float>(game)), standard(static_cast<float>(game)));
    }
}

TEST(NumberText, WrittenTextsReadBackBitForBit) {
    std::mt19937_64 bits(11);
    for (int i = 0; i < 20000; ++i) {
        const auto d = std::bit_cast<double>(bits());
        if (!std::isfinite(d)) continue;
        const std::string text = ours(d);
        double back = 0;
        const engine::DecimalRead r =
            engine::readDecimal(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.status, engine::DecimalRead::kRead) << text;
        ASSERT_EQ(r.end, text.data() + text.size()) << text;
        ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d)) << text;
    }
}

struct ReadCase {
    const char* text;
    engine::DecimalRead::Status status;
    std::size_t length;  // characters taken as the number
};

TEST(NumberText, ReadsAsTheStandardLibraryReads) {
    using S = engine::DecimalRead;
    const ReadCase cases[] = {
        {"0.1", S::kRead, 3},
        {"-2.5e3", S::kRead, 6},
        {"1.", S::kRead, 2},
        {".5", S::kRead, 2},
        {"1e", S::kRead, 1},  // an exponent without digits is not
                              // part of the number
        {"7x", S::kRead, 1},
        {"4e-320", S::kRead, 6},  // below the normal range, above the
                                  // smallest double
        {"1e309", S::kTooLarge, 5},
        {"-1e309", S::kTooLarge, 6},
        {"1e-400", S::kTooSmall, 6},
        {"-1e-400", S::kTooSmall, 7},
        {"0e-400", S::kRead, 6},
        {"0.000e99999", S::kRead, 11},
        {"inf", S::kRead, 3},
        {"nan", S::kRead, 3},
        {"+1", S::kNoNumber, 0},
        {" 1", S::kNoNumber, 0},
        {"-", S::kNoNumber, 0},
        {".", S::kNoNumber, 0},
        {"e5", S::kNoNumber, 0},
        {"", S::kNoNumber, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        double v = -1;
        const S r = engine::readDecimal(text.data(), text.data() + text.size(), v);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(static_cast<std::size_t>(r.end - text.data()), c.length);
        double standardValue = -1;
        const auto s = std::from_chars(text.data(), text.data() + text.size(), standardValue);
        EXPECT_EQ(r.end, s.ptr);
        if (c.status == S::kRead && !std::isnan(v)) {
            EXPECT_EQ(std::bit_cast<uint64_t>(v), std::bit_cast<uint64_t>(standardValue));
        }
        if (c.status == S::kTooLarge) {
            EXPECT_TRUE(std::isinf(v));
        }
        if (c.status == S::kTooSmall) {
            EXPECT_EQ(v, 0.0);
        }
    }
}

// A label's whole number reads as std::to_string writes it, at both ends of the range too.
TEST(WholeNumberText, ReadsAsToStringWrites) {
    for (long long v : {0LL, 7LL, -1LL, 86400LL, std::numeric_limits<long long>::max(),
                        std::numeric_limits<long long>::min()}) {
        std::string label = "X";
        engine::assignChanged(label, engine::WholeNumberText(v));
        EXPECT_EQ(label, std::to_string(v));
    }
}

}  // namespace
