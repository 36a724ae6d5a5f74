// The SAX handler behind parseDocument: exact number conversion and the nesting bound.
#include "engine/json/document.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/data_error.h"

namespace engine::json {

namespace {

// Numbers arrive as their text and are converted here, never by the library's own conversion,
// which rounds some doubles wrongly and, in its full-precision mode, misreads crafted digits.
// Iterative parsing keeps the parser's own stack flat however deep the text nests.
constexpr unsigned kParseFlags =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag |
    rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNanAndInfFlag;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number out of the range of a double is too large rather than too small: the decimal
// exponent of its first significant digit decides.
bool aboveOne(std::string_view body) {
    constexpr int64_t kExponentCap = 1'000'000'000;
    std::size_t i = 0;
    int64_t magnitude = 0;
    bool significant = false;
    for (; i < body.size() && isDigit(body[i]); ++i) {
        significant = significant || body[i] != '0';
        if (significant) ++magnitude;
    }
    if (i < body.size() && body[i] == '.') {
        for (++i; i < body.size() && isDigit(body[i]); ++i) {
            if (significant) continue;
            if (body[i] == '0')
                --magnitude;
            else
                significant = true;
        }
    }
    if (!significant) return false;
    int64_t exponent = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
        for (; i < body.size() && isDigit(body[i]); ++i)
            exponent = std::min(exponent * 10 + (body[i] - '0'), kExponentCap);
    }
    return magnitude + (negative ? -exponent : exponent) > 0;
}

class DocumentBuilder {
public:
    DocumentBuilder(rapidjson::Document& doc, unsigned maxDepth) : doc_(doc), maxDepth_(maxDepth) {}

    const std::string& failure() const { return failure_; }

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
    bool StartObject() { return enter() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType n) {
        --depth_;
        return doc_.EndObject(n);
    }
    bool StartArray() { return enter() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType n) {
        --depth_;
        return doc_.EndArray(n);
    }

    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        const std::string_view text(s, n);
        const char* end = s + n;
        const bool minus = !text.empty() && text[0] == '-';
        const std::string_view body = text.substr(minus ? 1 : 0);
        if (body.find_first_of(".eEIN") == std::string_view::npos) {
            if (minus) {
                int64_t v = 0;
                auto r = std::from_chars(s, end, v);
                if (r.ec == std::errc{} && r.ptr == end) return doc_.Int64(v);
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(s, end, v);
                if (r.ec == std::errc{} && r.ptr == end) return doc_.Uint64(v);
            }
            // Integers beyond 64 bits are read as doubles, as every JSON reader does.
        }
        if (body == "NaN") return doc_.Double(std::numeric_limits<double>::quiet_NaN());
        if (body == "Inf" || body == "Infinity") {
            constexpr double kInf = std::numeric_limits<double>::infinity();
            return doc_.Double(minus ? -kInf : kInf);
        }
        double d = 0;
        auto r = std::from_chars(s, end, d);
        if (r.ec == std::errc::result_out_of_range) {
            if (aboveOne(body)) {
                failure_ = "the number " + shown(text) + " is too large for a double";
                return false;
            }
            d = minus ? -0.0 : 0.0;
        } else if (r.ec != std::errc{} || r.ptr != end) {
            failure_ = "cannot read the number " + shown(text);
            return false;
        }
        return doc_.Double(d);
    }

private:
    static std::string shown(std::string_view number) {
        constexpr std::size_t kShown = 24;
        if (number.size() <= kShown) return std::string(number);
        return std::string(number.substr(0, kShown)) + "...";
    }

    bool enter() {
        if (++depth_ <= maxDepth_) return true;
        failure_ = "arrays and objects nest deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }

    rapidjson::Document& doc_;
    unsigned maxDepth_;
    unsigned depth_ = 0;
    std::string failure_;
};

}  // namespace

std::optional<ParseFailure> tryParseDocument(rapidjson::Document& doc, std::string_view text,
                                             const ParseLimits& limits) {
    doc.SetNull();
    if (text.size() > limits.maxBytes) {
        return ParseFailure{ParseFailure::kWholeText,
                            "the text is " + std::to_string(text.size()) +
                                " bytes, more than the " + std::to_string(limits.maxBytes) +
                                " accepted",
                            false};
    }
    // Editors on some systems start UTF-8 files with a byte order mark; it carries no data.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const std::size_t skipped = text.starts_with(kBom) ? kBom.size() : 0;
    rapidjson::MemoryStream stream(text.data() + skipped, text.size() - skipped);
    rapidjson::Reader reader;
    DocumentBuilder builder(doc, limits.maxDepth);
    auto generate = [&](rapidjson::Document&) {
        return !reader.Parse<kParseFlags>(stream, builder).IsError();
    };
    doc.Populate(generate);
    if (!reader.HasParseError()) return std::nullopt;
    doc.SetNull();
    const std::size_t offset = reader.GetErrorOffset() + skipped;
    if (!builder.failure().empty()) return ParseFailure{offset, builder.failure(), false};
    return ParseFailure{offset, rapidjson::GetParseError_En(reader.GetParseErrorCode()), true};
}

std::string ParseFailure::message() const {
    if (offset == kWholeText) return reason;
    const std::string at = "at byte " + std::to_string(offset);
    return syntax ? "syntax error " + at + ": " + reason : reason + " " + at;
}

void parseDocument(rapidjson::Document& doc, std::string_view text, std::string_view source,
                   const ParseLimits& limits) {
    if (auto failure = tryParseDocument(doc, text, limits))
        throw DataError(std::string(source), "", failure->message());
}

}  // namespace engine::json
