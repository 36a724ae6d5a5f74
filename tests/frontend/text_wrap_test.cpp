// Line breaking of Chinese and Latin text.
#include <gtest/gtest.h>

#include "frontend/text_wrap.h"

namespace {

// Every code point is 10 units wide, so a width of 40 holds four of them.
float fixedWidth(std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "铁", three bytes long,
    // adds 10 once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10;
    return n;
}

TEST(TextWrap, BreaksWhereEachScriptAllows) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "attack up" is nine characters, exactly 90, so a line may fill its width; the space at the
    // break is dropped. Four characters of "结实耐用。" would fit in 40, but the full stop would then
    // open the next line, so 用 moves down with it.
    const Case cases[] = {
        {"Chinese breaks between any characters",
         "铁匠铺里最常见的长剑",
         40,
         {"铁匠铺里", "最常见的", "长剑"}},
        {"closing punctuation stays with its phrase", "结实耐用。攻击", 40, {"结实耐", "用。攻击"}},
        {"Latin breaks at spaces", "attack up by ten", 90, {"attack up", "by ten"}},
        {"a word wider than the line is cut", "abcdefgh", 40, {"abcd", "efgh"}},
        {"line breaks always break", "类型:金币\r\n数量:10\r\n", 0, {"类型:金币", "数量:10"}},
        {"no width means no wrapping", "攻击+10，暴击+2%", 0, {"攻击+10，暴击+2%"}},
        {"mixed text breaks after the number", "攻击+10暴击", 50, {"攻击+10", "暴击"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frontend::wrapText(c.text, c.width, fixedWidth), c.lines) << c.name;
}

}  // namespace
