// Assigning a string only when it differs, for pages and panels written every frame.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Leaves `to` alone when it already holds `from`, so that an unchanged text costs a comparison
// instead of a copy.
inline void assignChanged(std::string& to, std::string_view from) {
    if (to != from) to = from;
}

// A whole number's decimal digits as std::to_string writes them, kept in place rather than in a
// string of their own, so that a label showing a number every frame copies only a changed one.
class WholeNumberText {
public:
    explicit WholeNumberText(long long value)
        : size_(static_cast<size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr -
                                    digits_)) {}
    operator std::string_view() const { return {digits_, size_}; }

private:
    char digits_[24];  // the longest, -9223372036854775808, takes 20
    size_t size_;
};

}  // namespace engine
