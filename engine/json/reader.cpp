// Parsing, value checks and error messages of the JSON reader.
#include "engine/json/reader.h"

#include <charconv>
#include <cmath>

#include "engine/json/writer.h"

namespace engine::json::detail {

namespace {

// Counts bytes, not characters, and applies before escaping, so the quoted text in a message can
// come out longer.
constexpr std::size_t kShownStringBytes = 40;

// Cuts at a character boundary so the message stays valid UTF-8.
std::string_view clip(std::string_view s) {
    if (s.size() <= kShownStringBytes) return s;
    // Steps back while the first byte cut off is a continuation byte: a three-byte character
    // starting at byte 39 is dropped whole and 39 bytes remain. Reading s[n] is within bounds
    // because s is longer than the limit.
    std::size_t n = kShownStringBytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

std::string describe(const Value& v) {
    switch (v.GetType()) {
        case rapidjson::kNullType:
            return "null";
        case rapidjson::kFalseType:
            return "false";
        case rapidjson::kTrueType:
            return "true";
        case rapidjson::kObjectType:
            return "an object";
        case rapidjson::kArrayType:
            return "an array";
        case rapidjson::kStringType: {
            std::string_view s(v.GetString(), v.GetStringLength());
            std::string_view shown = clip(s);
            TextWriter w;
            if (!w.string(shown)) return "a string that is not UTF-8";
            std::string out = w.text();
            // Goes in front of the closing quotation mark, so a shortened string still reads as
            // one quoted text.
            if (shown.size() < s.size()) out.insert(out.size() - 1, "...");
            return out;
        }
        case rapidjson::kNumberType:
            break;
    }
    // Integers are tried first so that they print with all their digits; a double could not hold
    // each 64-bit value exactly.
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    if (v.IsUint64()) return std::to_string(v.GetUint64());
    TextWriter w;
    writeDouble(w, v.GetDouble());
    return w.text();
}

// The escapes of a JSON pointer: a/b~c becomes a~1b~0c, so a slash inside a name is not taken for
// a step.
void appendEscaped(std::string& out, std::string_view name) {
    for (char ch : name) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
}

}  // namespace

// Steps "items", 2 and "name" give /items/2/name; at the root the result is empty, which DataError
// reads as the whole text.
std::string ReadContext::pointer() const {
    std::string p;
    for (const Step& s : path_) {
        p += '/';
        if (s.isIndex)
            p += std::to_string(s.index);
        else
            appendEscaped(p, s.name);
    }
    return p;
}

bool ReadContext::mayBeMissing(std::string_view name) const {
    // Skips building the pointer in the usual case of no exceptions.
    if (options_.mayBeMissing.empty()) return false;
    std::string at = pointer();
    at += '/';
    appendEscaped(at, name);
    // Compared as whole text, so an entry must use the same escapes and exact array indices; there
    // are no wildcards.
    for (const std::string& p : options_.mayBeMissing)
        if (p == at) return true;
    return false;
}

void ReadContext::expected(std::string_view what, const Value& found) const {
    std::string detail = "expected ";
    detail += what;
    detail += ", found ";
    detail += describe(found);
    fail(std::move(detail));
}

// Always throws, and expected() ends here too. The readers below depend on that: they have no
// return after a failed check.
void ReadContext::fail(std::string detail) const {
    throw DataError(std::string(source_), pointer(), std::move(detail));
}

int64_t readSigned(const Value& v, const ReadContext& c, int64_t lo, int64_t hi) {
    // A number written as 3.0 is stored as a double and refused here. Positive integers are parsed
    // as unsigned, but the library also marks them as signed when they fit.
    if (v.IsInt64()) {
        int64_t x = v.GetInt64();
        if (x >= lo && x <= hi) return x;
    }
    c.expected("an integer from " + std::to_string(lo) + " to " + std::to_string(hi), v);
}

uint64_t readUnsigned(const Value& v, const ReadContext& c, uint64_t hi) {
    if (v.IsUint64()) {
        uint64_t x = v.GetUint64();
        if (x <= hi) return x;
    }
    c.expected("an integer from 0 to " + std::to_string(hi), v);
}

double readDouble(const Value& v, const ReadContext& c) {
    if (!v.IsNumber()) c.expected("a number", v);
    // Integers are accepted and converted, which rounds those too long for a double's 53 bits.
    return v.GetDouble();
}

float readFloat(const Value& v, const ReadContext& c) {
    // Halfway between the largest float and 2^128: from here on a double rounds to infinity, and
    // converting it would be undefined.
    constexpr double kOverflow = 0x1.ffffffp127;
    double d = readDouble(v, c);
    // NaN and the infinities pass, since a float can hold them; a finite 1e39 is refused.
    if (std::isfinite(d) && std::fabs(d) >= kOverflow)
        c.expected("a number in the range of a float", v);
    return static_cast<float>(d);
}

bool readBool(const Value& v, const ReadContext& c) {
    if (!v.IsBool()) c.expected("true or false", v);
    return v.GetBool();
}

void readString(const Value& v, const ReadContext& c, std::string& out) {
    if (!v.IsString()) c.expected("a string", v);
    out.assign(v.GetString(), v.GetStringLength());
}

void requireObject(const Value& v, const ReadContext& c) {
    if (!v.IsObject()) c.expected("an object", v);
}

void requireArray(const Value& v, const ReadContext& c) {
    if (!v.IsArray()) c.expected("an array", v);
    std::size_t limit = c.options().maxArrayLength;
    if (v.Size() > limit) {
        // The length is checked before any element is looked at; an array of exactly the limit is
        // accepted.
        c.fail("expected an array of at most " + std::to_string(limit) + " elements, found " +
               std::to_string(v.Size()));
    }
}

void missingField(const ReadContext& c, std::string_view name) {
    // The field has no place of its own, so the pointer names the object that lacks it.
    c.fail("missing field \"" + std::string(name) + "\"");
}

}  // namespace engine::json::detail
