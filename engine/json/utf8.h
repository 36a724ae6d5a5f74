// Well-formed UTF-8, as both the JSON reader and the writer require it of every string.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::json {

// The length of the well-formed UTF-8 sequence that starts at `at` (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0 when none does.
inline std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t k) {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
    };
    auto follows = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        const unsigned b = byte(k);
        return b >= lo && b <= hi;
    };
    const unsigned b0 = byte(0);
    if (at < text.size() && b0 < 0x80) return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) return follows(1) ? 2 : 0;
    if (b0 == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF)
        return follows(1) && follows(2) ? 3 : 0;
    if (b0 == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (b0 == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (b0 >= 0xF1 && b0 <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    if (b0 == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

}  // namespace engine::json
