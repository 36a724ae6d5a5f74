// Greedy line breaking over UTF-8 code points.
#include "frontend/text_wrap.h"

namespace frontend {

namespace {

// Splits a text at its line breaks, then fills each paragraph's lines glyph by glyph up to the
// width. Paragraphs are first cut into code points, with byte offsets kept so that lines can be
// taken as slices of the original text. Widths come from the caller's function, so the breaking
// itself knows nothing of fonts. Malformed bytes are not rejected: they pass through as glyphs of
// their own or as part of a neighbour.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray byte stands alone
}

char32_t decode(std::string_view s, size_t at, size_t len) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
    switch (len) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// From the CJK radicals upwards a character counts as breakable on both sides; emoji fall in this
// range as well.
bool isWide(char32_t c) {
    return c >= 0x2E80;
}

bool closesPhrase(char32_t c) {
    for (char32_t p : U"，。、：；！？）」』】》…,.:;!?)%")
        if (c == p) return true;
    return false;
}

struct Glyph {
    size_t start, len;
    char32_t code;
};

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// Appends one or more lines for a paragraph that is not empty. With a width of 5 and one unit per
// character, "ab cd ef" overflows at the second space, breaks there and gives "ab cd" and "ef".
void wrapParagraph(std::string_view para, float maxWidth,
                   const std::function<float(std::string_view)>& measure,
                   std::vector<std::string>& out) {
    std::vector<Glyph> g;
    for (size_t i = 0; i < para.size();) {
        size_t len = sequenceLength(static_cast<unsigned char>(para[i]));
        // A sequence cut off by the end of the text is shortened, so decode() does not read past
        // it.
        if (i + len > para.size()) len = para.size() - i;
        g.push_back({i, len, decode(para, i, len)});
        i += len;
    }
    size_t lineStart = 0;  // index into g
    while (lineStart < g.size()) {
        size_t breakAt = 0;  // glyph index a new line may start at; 0 = none found
        size_t end = lineStart;
        for (; end < g.size(); ++end) {
            if (end > lineStart) {
                char32_t prev = g[end - 1].code, cur = g[end].code;
                bool between = prev == ' ' || cur == ' ' || isWide(prev) || isWide(cur);
                // Recorded before the width check, so the glyph that overflows can itself be the
                // place to break. Closing punctuation is no such place: at width 2, "你好，" breaks
                // before 好 and keeps the comma with it.
                if (between && !closesPhrase(cur)) breakAt = end;
            }
            size_t from = g[lineStart].start, to = g[end].start + g[end].len;
            // The whole line is measured anew, not summed from glyphs, so kerning counts. The
            // first glyph is accepted at any width; otherwise a very narrow box would never
            // advance.
            if (measure(para.substr(from, to - from)) > maxWidth && end > lineStart) break;
        }
        size_t next = end;
        // Without a recorded break the line is cut where it overflowed: "abcdef" at width 4 gives
        // "abcd" and "ef".
        if (end < g.size() && breakAt > lineStart) next = breakAt;
        size_t from = g[lineStart].start;
        size_t to = next < g.size() ? g[next].start : para.size();
        out.emplace_back(trimSpaces(para.substr(from, to - from)));
        lineStart = next;
        while (lineStart < g.size() && g[lineStart].code == ' ') ++lineStart;
    }
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, float maxWidth,
                                  const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> out;
    size_t i = 0;
    while (true) {
        size_t nl = text.find_first_of("\r\n", i);
        std::string_view para = text.substr(i, nl == std::string_view::npos ? nl : nl - i);
        if (para.empty())
            out.emplace_back();
        else if (maxWidth <= 0)
            out.emplace_back(para);
        else
            wrapParagraph(para, maxWidth, measure, out);
        if (nl == std::string_view::npos) break;
        i = nl + 1;
        // A "\r\n" pair is one break; otherwise "a\r\nb" would gain an empty line in the middle.
        if (text[nl] == '\r' && i < text.size() && text[i] == '\n') ++i;
    }
    // A text that ends with a line break does not show an empty last line.
    if (out.size() > 1 && out.back().empty()) out.pop_back();
    return out;
}

}  // namespace frontend
