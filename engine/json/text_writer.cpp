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

namespace {

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace

bool TextWriter::key(std::string_view name) {
    if (!validUtf8(name)) return false;
    separate();
    quoted(name);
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
    if (!validUtf8(s)) return false;
    separate();
    quoted(s);
    return true;
}

// Runs of characters that need no escape are copied whole.
void TextWriter::quoted(std::string_view s) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out_.append(s.substr(run, i - run));
        run = i + 1;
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
    out_.append(s.substr(run));
    out_ += '"';
}

}  // namespace engine::json
