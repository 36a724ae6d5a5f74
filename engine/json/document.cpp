// The parser behind parseDocument: an explicit stack of open arrays and objects instead of
// recursion, numbers converted exactly from their digits, strings checked to be UTF-8.
#include "engine/json/document.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/data_error.h"
#include "engine/json/utf8.h"
#include "engine/util/number_text.h"

namespace engine::json {

namespace {

// Takes the int that peek() returns: its -1 at the end of the text is no digit, so every digit
// loop in readNumber stops there without a bounds check of its own.
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

using rapidjson::ParseErrorCode;

// The library's own parser is not used: its number conversion rounds some doubles wrongly and,
// in its full-precision mode, misreads crafted digits, and its internal stacks do arithmetic on a
// null pointer. The document's values and allocator are the library's, so every reader walks the
// result as before; syntax errors keep the library's wording.
class Parser {
public:
    // The text is viewed and the allocator referenced, so both must outlive the parser. Neither
    // at_ nor open_ is reset by parse, so one parser serves one text.
    Parser(std::string_view text, rapidjson::Document::AllocatorType& allocator, unsigned maxDepth)
        : t_(text), a_(allocator), maxDepth_(maxDepth) {}

    // The root value, or the first failure.
    bool parse(rapidjson::Value& root) {
        skipSpace();
        if (at_ == t_.size()) return syntax(ParseErrorCode::kParseErrorDocumentEmpty);
        rapidjson::Value value;
        // Each round reads the start of one value and then attaches it upwards. For [1,[2]] the 1
        // joins the outer array, the comma starts a new round, the 2 joins the inner array, and
        // its closing bracket makes that array the value to attach next.
        for (;;) {
            // Read one value, opening containers until a complete value is in hand.
            if (!readValue(value)) return false;
            for (;;) {
                // With no container open, the value in hand is the root, and only white space may
                // follow it. The caller's root is written here alone, so a failed parse leaves it
                // untouched.
                if (open_.empty()) {
                    skipSpace();
                    if (at_ != t_.size())
                        return syntax(ParseErrorCode::kParseErrorDocumentRootNotSingular);
                    root = std::move(value);
                    return true;
                }
                // AddMember and PushBack move the value, and AddMember the key too, leaving nulls
                // behind that the next read fills. The reference stays good only while open_ does
                // not grow, which nothing in this inner loop makes it do.
                Open& top = open_.back();
                if (top.container.IsObject())
                    top.container.AddMember(top.key, value, a_);
                else
                    top.container.PushBack(value, a_);
                skipSpace();
                const char close = top.container.IsObject() ? '}' : ']';
                if (peek() == ',') {
                    // A comma promises another element. After it, [1,] fails in readValue as an
                    // invalid value, and an object with a trailing comma fails in readKey for want
                    // of a name.
                    ++at_;
                    if (top.container.IsObject() && !readKey(top.key)) return false;
                    break;
                }
                if (peek() != close) {
                    return syntax(top.container.IsObject()
                                      ? ParseErrorCode::kParseErrorObjectMissCommaOrCurlyBracket
                                      : ParseErrorCode::kParseErrorArrayMissCommaOrSquareBracket);
                }
                ++at_;
                // The closed container becomes the value in hand, and the inner loop goes round
                // again to attach it to its parent. It has to be moved out before pop_back
                // destroys its entry.
                value = std::move(top.container);
                open_.pop_back();
            }
        }
    }

    // Meaningful only after parse has returned false; until then the offset is not set.
    const ParseFailure& failure() const { return failure_; }

private:
    struct Open {
        rapidjson::Value container;
        rapidjson::Value key;  // of the member being read, in an object
    };

    // The byte goes through unsigned char so that bytes from 0x80 up stay positive and none can be
    // mistaken for the -1 that marks the end.
    int peek() const { return at_ < t_.size() ? static_cast<unsigned char>(t_[at_]) : -1; }

    void skipSpace() {
        while (at_ < t_.size() &&
               (t_[at_] == ' ' || t_[at_] == '\t' || t_[at_] == '\n' || t_[at_] == '\r'))
            ++at_;
    }

    bool syntax(ParseErrorCode code) { return syntaxAt(code, at_); }
    // Always returns false, so a caller can record the failure and leave in one statement. The
    // offset is given separately where at_ has already moved past the start of the faulty piece.
    bool syntaxAt(ParseErrorCode code, std::size_t offset) {
        failure_ = {offset, rapidjson::GetParseError_En(code), true};
        return false;
    }
    // For text refused for a reason other than its grammar; the false flag makes message() leave
    // out the words "syntax error".
    bool fail(std::string reason, std::size_t offset) {
        failure_ = {offset, std::move(reason), false};
        return false;
    }

    // A scalar into `out`, or an opened container with `out` left for its first element. An
    // empty container is a complete value.
    bool readValue(rapidjson::Value& out) {
        for (;;) {
            skipSpace();
            const int c = peek();
            if (c != '{' && c != '[') return readScalar(out);
            // Checked before the bracket is consumed, so the failure points at it. With a limit of
            // 64, the 65th bracket open at once is refused, even if its container would be empty.
            if (open_.size() >= maxDepth_)
                return fail(
                    "arrays and objects nest deeper than " + std::to_string(maxDepth_) + " levels",
                    at_);
            ++at_;
            Open o;
            if (c == '{')
                o.container.SetObject();
            else
                o.container.SetArray();
            skipSpace();
            // An empty container never enters open_. Handling it here also lets the code below
            // demand a first key or element, so a bracket that closes straight after a comma is an
            // error.
            if (peek() == (c == '{' ? '}' : ']')) {
                ++at_;
                out = std::move(o.container);
                return true;
            }
            open_.push_back(std::move(o));
            // An object's first key is read as soon as it opens, and later ones after each comma
            // in parse, so top.key is always filled before the member's value is read.
            if (c == '{' && !readKey(open_.back().key)) return false;
        }
    }

    // `"name" :` of an object member.
    bool readKey(rapidjson::Value& key) {
        skipSpace();
        if (peek() != '"') return syntax(ParseErrorCode::kParseErrorObjectMissName);
        if (!readString(key)) return false;
        skipSpace();
        if (peek() != ':') return syntax(ParseErrorCode::kParseErrorObjectMissColon);
        ++at_;
        return true;
    }

    // Whether `word` is next; then it is consumed.
    bool take(std::string_view word) {
        // The comparison covers at most the text that is left, so a word cut off by the end does
        // not match. A failed match leaves at_ alone, which lets callers try another word or
        // report the start.
        if (t_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }

    bool readScalar(rapidjson::Value& out) {
        using namespace std::string_view_literals;
        switch (peek()) {
            case '"':
                return readString(out);
            case 'n':
                if (take("null"sv)) return out.SetNull(), true;
                break;
            case 't':
                if (take("true"sv)) return out.SetBool(true), true;
                break;
            case 'f':
                if (take("false"sv)) return out.SetBool(false), true;
                break;
            default:
                // Whatever starts no other scalar lands here, the end of the text and stray
                // punctuation included; readNumber refuses them as invalid values.
                return readNumber(out);
        }
        return syntax(ParseErrorCode::kParseErrorValueInvalid);
    }

    bool readNumber(rapidjson::Value& out) {
        using namespace std::string_view_literals;
        const std::size_t start = at_;
        if (peek() == '-') ++at_;
        if (peek() == 'N' || peek() == 'I') {
            constexpr double kInf = std::numeric_limits<double>::infinity();
            const bool minus = at_ > start;
            if (take("NaN"sv)) return out.SetDouble(std::numeric_limits<double>::quiet_NaN()), true;
            // The longer word is tried first: taking "Inf" from "Infinity" would leave "inity"
            // behind as a syntax error.
            if (take("Infinity"sv) || take("Inf"sv))
                return out.SetDouble(minus ? -kInf : kInf), true;
            return syntaxAt(ParseErrorCode::kParseErrorValueInvalid, start);
        }
        if (peek() == '0') {
            // A leading zero stands alone. In 012 the number ends after the 0, and the caller then
            // fails on the 1, where it wants a comma, a bracket or the end.
            ++at_;
        } else if (peek() >= '1' && peek() <= '9') {
            while (isDigit(peek())) ++at_;
        } else {
            return syntaxAt(ParseErrorCode::kParseErrorValueInvalid, start);
        }
        // A fraction or an exponent makes the number a double whatever its value: 1.0 and 1e2 are
        // not stored as integers.
        bool integral = true;
        if (peek() == '.') {
            ++at_;
            if (!isDigit(peek())) return syntax(ParseErrorCode::kParseErrorNumberMissFraction);
            while (isDigit(peek())) ++at_;
            integral = false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            if (!isDigit(peek())) return syntax(ParseErrorCode::kParseErrorNumberMissExponent);
            while (isDigit(peek())) ++at_;
            integral = false;
        }
        return convert(t_.substr(start, at_ - start), integral, start, out);
    }

    // Integers that fit 64 bits stay integers; everything else is the nearest double, and one
    // below the smallest double is a zero of its sign.
    bool convert(std::string_view text, bool integral, std::size_t offset, rapidjson::Value& out) {
        const char* s = text.data();
        const char* end = s + text.size();
        const bool minus = text[0] == '-';
        if (integral) {
            if (minus) {
                // Tried as signed after a minus and as unsigned otherwise, so the range runs from
                // -9223372036854775808 to 18446744073709551615. One more than the upper end
                // overflows from_chars and falls through to the double.
                int64_t v = 0;
                auto r = std::from_chars(s, end, v);
                if (r.ec == std::errc{} && r.ptr == end) return out.SetInt64(v), true;
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(s, end, v);
                if (r.ec == std::errc{} && r.ptr == end) return out.SetUint64(v), true;
            }
            // Integers beyond 64 bits are read as doubles, as every JSON reader does.
        }
        double d = 0;
        const DecimalRead r = readDecimal(s, end, d);
        if (r.status == DecimalRead::kTooLarge)
            return fail("the number " + shown(text) + " is too large for a double", offset);
        // A conversion that stops before the last character counts as a failure, so no digits are
        // dropped unnoticed.
        if (r.status == DecimalRead::kNoNumber || r.end != end)
            return fail("cannot read the number " + shown(text), offset);
        out.SetDouble(d);
        return true;
    }

    static std::string shown(std::string_view number) {
        // Keeps the message short when the number has thousands of digits. Numbers are plain ASCII
        // here, so the cut cannot split a character.
        constexpr std::size_t kShown = 24;
        if (number.size() <= kShown) return std::string(number);
        return std::string(number.substr(0, kShown)) + "...";
    }

    int hexDigit(std::size_t i) const {
        // Positions past the end give -1, so hex4 can probe four digits without checking the
        // length first.
        if (i >= t_.size()) return -1;
        const char c = t_[i];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits after "\\u" at at_, or -1.
    long hex4() {
        long v = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hexDigit(at_ + static_cast<std::size_t>(k));
            if (h < 0) return -1;
            v = v * 16 + h;
        }
        // Moves on only once all four digits are good; for 00e9 the result is 0xE9.
        at_ += 4;
        return v;
    }

    // The leading byte tells the length and each further byte carries six bits: 0xE9 becomes C3
    // A9, and 0x20AC becomes E2 82 AC. Surrogates must not get here; readEscape refuses or
    // combines them first.
    static void appendUtf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One escape at at_ (the backslash), decoded onto `s`.
    bool readEscape(std::string& s) {
        // The two strings run in parallel: the letter at index k stands for the character at index
        // k of kMeanings, so they must be changed together.
        constexpr std::string_view kLetters = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        // Kept so that every failure below points at the backslash, however far at_ has moved.
        const std::size_t escape = at_;
        ++at_;
        const int e = peek();
        ++at_;
        if (const std::size_t k = kLetters.find(static_cast<char>(e));
            e >= 0 && k != std::string_view::npos) {
            s += kMeanings[k];
            return true;
        }
        if (e != 'u') return syntaxAt(ParseErrorCode::kParseErrorStringEscapeInvalid, escape);
        long cp = hex4();
        if (cp < 0)
            return syntaxAt(ParseErrorCode::kParseErrorStringUnicodeEscapeInvalidHex, escape);
        // The second half of a surrogate pair cannot come first.
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return syntaxAt(ParseErrorCode::kParseErrorStringUnicodeSurrogateInvalid, escape);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (t_.substr(at_, 2) != "\\u")
                return syntaxAt(ParseErrorCode::kParseErrorStringUnicodeSurrogateInvalid, escape);
            at_ += 2;
            const long low = hex4();
            // Also catches the -1 of hex4, so bad digits in the second half are reported as a bad
            // surrogate.
            if (low < 0xDC00 || low > 0xDFFF)
                return syntaxAt(ParseErrorCode::kParseErrorStringUnicodeSurrogateInvalid, escape);
            // Each half gives ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(s, static_cast<unsigned long>(cp));
        return true;
    }

    // Runs of plain characters are copied whole; a string without escapes is copied once, from
    // the text straight into the document.
    bool readString(rapidjson::Value& out) {
        ++at_;  // the opening quotation mark
        std::size_t run = at_;
        std::string decoded;
        bool escaped = false;
        for (;;) {
            if (at_ >= t_.size()) return syntax(ParseErrorCode::kParseErrorStringMissQuotationMark);
            const unsigned char c = static_cast<unsigned char>(t_[at_]);
            if (c == '"') break;
            if (c == '\\') {
                escaped = true;
                // Flushes the plain characters before the escape; run then restarts behind it, so
                // that no byte is copied twice or lost.
                decoded.append(t_.substr(run, at_ - run));
                if (!readEscape(decoded)) return false;
                run = at_;
            } else if (c < 0x20) {
                // Control characters, line breaks among them, must be written as escapes.
                return syntax(ParseErrorCode::kParseErrorStringEscapeInvalid);
            } else if (c < 0x80) {
                ++at_;
            } else {
                const std::size_t n = utf8SequenceLength(t_, at_);
                // A length of zero marks a malformed sequence; otherwise the whole character is
                // stepped over at once.
                if (n == 0) return syntax(ParseErrorCode::kParseErrorStringInvalidEncoding);
                at_ += n;
            }
        }
        std::string_view value = t_.substr(run, at_ - run);
        // The tail after the last escape completes the decoded text, and the view then points into
        // decoded. SetString copies with an explicit length, so the view may end with this call
        // and a zero byte inside the string survives.
        if (escaped) value = decoded.append(value);
        out.SetString(value.data(), static_cast<rapidjson::SizeType>(value.size()), a_);
        ++at_;  // the closing quotation mark
        return true;
    }

    std::string_view t_;
    std::size_t at_ = 0;
    rapidjson::Document::AllocatorType& a_;
    unsigned maxDepth_;
    // The path from the root to the value being read, outermost first; its length is the nesting
    // depth.
    std::vector<Open> open_;
    ParseFailure failure_;
};

}  // namespace

std::optional<ParseFailure> tryParseDocument(rapidjson::Document& doc, std::string_view text,
                                             const ParseLimits& limits) {
    // Cleared first, so after any failure the document is null rather than holding old content.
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
    Parser parser(text.substr(skipped), doc.GetAllocator(), limits.maxDepth);
    rapidjson::Value root;
    if (!parser.parse(root)) {
        ParseFailure f = parser.failure();
        // The parser counts from behind the mark, so its three bytes are added back to give an
        // offset into the caller's text.
        f.offset += skipped;
        return f;
    }
    // Only the value changes hands. Its memory came from this document's own allocator, which is
    // what allows the document to keep it.
    static_cast<rapidjson::Value&>(doc).Swap(root);
    return std::nullopt;
}

std::string ParseFailure::message() const {
    if (offset == kWholeText) return reason;
    const std::string at = "at byte " + std::to_string(offset);
    return syntax ? "syntax error " + at + ": " + reason : reason + " " + at;
}

void parseDocument(rapidjson::Document& doc, std::string_view text, std::string_view source,
                   const ParseLimits& limits) {
    // The pointer stays empty because a text that does not parse has no tree to point into; the
    // byte offset in the message gives the place.
    if (auto failure = tryParseDocument(doc, text, limits))
        throw DataError(std::string(source), "", failure->message());
}

}  // namespace engine::json
