// Compact JSON text written token by token: commas and colons placed, strings escaped and checked
// to be UTF-8. Numbers arrive already spelled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

class TextWriter {
public:
    void startObject() { open('{'); }
    void endObject() { close('}'); }
    void startArray() { open('['); }
    void endArray() { close(']'); }
    // A member's name; its value follows. False when the name is not valid UTF-8.
    bool key(std::string_view name);
    // A member's name known to be printable ASCII without a quote or a backslash, written as it
    // is: the field names of records, checked once when the program is compiled.
    void plainKey(std::string_view name) {
        separate();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        afterKey_ = true;
    }
    void null() { raw("null"); }
    void boolean(bool b) { raw(b ? "true" : "false"); }
    void integer(int64_t v);
    void unsignedInteger(uint64_t v);
    // A value given as its JSON spelling.
    void raw(std::string_view text) {
        separate();
        out_ += text;
    }
    // False, and nothing written, when `s` is not valid UTF-8.
    bool string(std::string_view s);

    const std::string& text() const { return out_; }
    // The text, leaving the writer empty.
    std::string take() { return std::move(out_); }

private:
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (hasElement_.empty()) return;
        if (hasElement_.back()) out_ += ',';
        hasElement_.back() = 1;
    }
    void open(char c) {
        separate();
        out_ += c;
        hasElement_.push_back(0);
    }
    void close(char c) {
        hasElement_.pop_back();
        out_ += c;
    }
    // False, part written, when `s` is not valid UTF-8.
    bool quoted(std::string_view s);

    std::string out_;
    std::vector<uint8_t> hasElement_;  // per open array or object: 1 once it has an element
    bool afterKey_ = false;
};

}  // namespace engine::json
