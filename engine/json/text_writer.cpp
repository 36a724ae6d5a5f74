// Separators and string escapes of the JSON text writer.
#include "engine/json/text_writer.h"

#include <charconv>

#include "engine/json/utf8.h"

namespace engine::json {

void TextWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasElement_.empty()) return;
    if (hasElement_.back()) out_ += ',';
    hasElement_.back() = true;
}

bool TextWriter::key(std::string_view name) {
    separate();
    if (!quoted(name)) return false;
    out_ += ':';
    afterKey_ = true;
    return true;
}

void TextWriter::integer(int64_t v) {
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
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    separate();
    return quoted(s);
}

bool TextWriter::quoted(std::string_view s) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const std::size_t mark = out_.size();
    out_ += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8SequenceLength(s, i);
            if (n == 0) {
                out_.resize(mark);
                return false;
            }
            out_.append(s.substr(i, n));
            i += n - 1;
            continue;
        }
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
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 0xF];
                } else {
                    out_ += static_cast<char>(c);
                }
        }
    }
    out_ += '"';
    return true;
}

}  // namespace engine::json
