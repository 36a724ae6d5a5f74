// Turning JSON text into a document the readers walk: numbers converted exactly from their
// digits, nesting and size bounded, so no text can crash or exhaust the reader.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

struct ParseLimits {
    // Longest text accepted; the largest run save with every inventory full is about 4 MB.
    std::size_t maxBytes = 32u << 20;
    // Deepest nesting of arrays and objects. Our records nest a handful of levels; the bound keeps
    // every walk over a document, recursive or not, within a small stack.
    unsigned maxDepth = 64;
};

// Parses `text` into `doc`. Integers that fit 64 bits stay integers; every other number is the
// double nearest to its digits (engine/util/number_text.h), a value too small for a double is zero and one
// too large is an error. NaN and Infinity are accepted, since the writer spells them so. Throws
// DataError naming `source` and the byte where the text went wrong.
void parseDocument(rapidjson::Document& doc, std::string_view text, std::string_view source,
                   const ParseLimits& limits = {});

// Where and why a text could not be parsed: a syntax error, or a bound the text passed.
struct ParseFailure {
    static constexpr std::size_t kWholeText = static_cast<std::size_t>(-1);
    std::size_t offset;  // kWholeText when the failure is not at one place
    std::string reason;
    bool syntax;

    // "syntax error at byte 14: Invalid value.", "<reason> at byte 14" or "<reason>"
    std::string message() const;
};

// The same parse for callers that report failures in their own form.
std::optional<ParseFailure> tryParseDocument(rapidjson::Document& doc, std::string_view text,
                                             const ParseLimits& limits = {});

}  // namespace engine::json
