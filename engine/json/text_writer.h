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
    void separate();
    void open(char c) {
        separate();
        out_ += c;
        hasElement_.push_back(false);
    }
    void close(char c) {
        hasElement_.pop_back();
        out_ += c;
    }
    // `s` is known to be valid UTF-8.
    void quoted(std::string_view s);

    std::string out_;
    std::vector<bool> hasElement_;  // per open array or object
    bool afterKey_ = false;
};

}  // namespace engine::json
