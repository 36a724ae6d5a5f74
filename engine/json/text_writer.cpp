// Separators and string escapes of the JSON text writer.
#include "engine/json/text_writer.h"

#include <charconv>

#include "engine/json/utf8.h"

namespace engine::json {

// The name goes through string(), so it gets the same comma and escapes as a string value, and on
// failure the text and separator state are back as they were.
bool TextWriter::key(std::string_view name) {
    if (!string(name)) return false;
    out_ += ':';
    // The next separate() consumes this flag, so the value follows the colon without a comma.
    afterKey_ = true;
    return true;
}

void TextWriter::integer(int64_t v) {
    // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars always has room.
    char buf[24];
    raw(std::string_view(
        buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf)));
}

void TextWriter::unsignedInteger(uint64_t v) {
    char buf[24];
    raw(std::string_view(
        buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf)));
}

bool TextWriter::string(std::string_view s) {
    // The separator goes out first; a string that proves not to be UTF-8 takes it back.
    const std::size_t mark = out_.size();
    const bool afterKey = afterKey_;
    // At top level no container is open, and back() on an empty vector is undefined.
    const uint8_t hadElement = hasElement_.empty() ? 0 : hasElement_.back();
    separate();
    if (quoted(s)) return true;
    out_.resize(mark);
    afterKey_ = afterKey;
    // Without this, a rejected first string in an array would make the next value 1 come out as
    // "[,1".
    if (!hasElement_.empty()) hasElement_.back() = hadElement;
    return false;
}

// One pass checks the UTF-8 and escapes; runs of characters that need no escape are copied
// whole.
bool TextWriter::quoted(std::string_view s) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '"';
    // Start of the bytes checked but not yet copied; multi-byte sequences stay in the run.
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8SequenceLength(s, i);
            if (n == 0) return false;
            i += n;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out_.append(s.substr(run, i - run));
        run = ++i;
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 0xF];
        }
    }
    // Copies what follows the last escape, or the whole string if there was none.
    out_.append(s.substr(run));
    out_ += '"';
    return true;
}

}  // namespace engine::json
