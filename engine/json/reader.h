// The one JSON reader of plain records: strict types, exact numbers, errors that name the place.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/data_error.h"
#include "engine/json/document.h"
#include "engine/json/fields.h"

namespace engine::json {

struct ReadOptions {
    // A member missing from the text is an error unless this is set; then the field keeps the
    // value it had (its default when reading a fresh record), and an array changes the entries
    // at its places and keeps the rest, so a text names only what it changes ({} keeps an entry
    // of records). Optional fields and engine handles may always be missing.
    bool keepMissing = false;
    // The JSON pointers ("/player/lv") of members that may be missing, keeping the value they had:
    // the fields a stored format gained after the version of the text being read.
    std::vector<std::string> mayBeMissing;
    // Longest array accepted, so that a hostile text cannot make the reader allocate without bound.
    std::size_t maxArrayLength = 1'000'000;
    // Longest text and deepest nesting accepted.
    ParseLimits limits;
};

namespace detail {

using Value = rapidjson::Value;

// Where the reader is in the text, kept as a stack of steps so that the JSON pointer is only
// spelled out when something goes wrong.
class ReadContext {
public:
    ReadContext(std::string_view source, const ReadOptions& options)
        : source_(source), options_(options) {}

    const ReadOptions& options() const { return options_; }
    void enter(std::string_view name) { path_.push_back({name, 0, false}); }
    void enter(std::size_t index) { path_.push_back({{}, index, true}); }
    void leave() { path_.pop_back(); }

    std::string pointer() const;
    // Whether the member `name` of the record being read may be absent from the text.
    bool mayBeMissing(std::string_view name) const;
    // "expected <what>, found <the value>"
    [[noreturn]] void expected(std::string_view what, const Value& found) const;
    [[noreturn]] void fail(std::string detail) const;

private:
    struct Step {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };
    std::string_view source_;
    const ReadOptions& options_;
    std::vector<Step> path_;
};

class Scope {
public:
    template <class K>
    Scope(ReadContext& c, K key) : c_(c) {
        c_.enter(key);
    }
    ~Scope() { c_.leave(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    ReadContext& c_;
};

int64_t readSigned(const Value& v, const ReadContext& c, int64_t lo, int64_t hi);
uint64_t readUnsigned(const Value& v, const ReadContext& c, uint64_t hi);
double readDouble(const Value& v, const ReadContext& c);
float readFloat(const Value& v, const ReadContext& c);
bool readBool(const Value& v, const ReadContext& c);
void readString(const Value& v, const ReadContext& c, std::string& out);
void requireObject(const Value& v, const ReadContext& c);
void requireArray(const Value& v, const ReadContext& c);
[[noreturn]] void missingField(const ReadContext& c, std::string_view name);

// The writer emits members in field order, so the member at the field's own position is tried
// before a search; other texts still read, only slower.
inline const Value* findMember(const Value& object, std::size_t position, std::string_view name) {
    auto matches = [&](const Value& key) {
        return key.GetStringLength() == name.size() &&
               std::char_traits<char>::compare(key.GetString(), name.data(), name.size()) == 0;
    };
    if (position < object.MemberCount()) {
        auto it = object.MemberBegin() + static_cast<std::ptrdiff_t>(position);
        if (matches(it->name)) return &it->value;
    }
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        if (matches(it->name)) return &it->value;
    return nullptr;
}

template <class T>
void readValue(const Value& v, ReadContext& c, T& out);

// R is the record read; T, the class declaring the member, may be a base of it.
template <class R, class T, class M>
void readField(const Value& object, std::size_t position, const Field<T, M>& field, ReadContext& c,
               R& record) {
    M& target = record.*(field.member);
    const Value* member = findMember(object, position, field.name);
    if (!member) {
        if constexpr (kNotStored<M> || IsOptional<M>::value)
            target = M{};
        else if (!c.options().keepMissing && !c.mayBeMissing(field.name))
            missingField(c, field.name);
        return;
    }
    Scope scope(c, field.name);
    readValue(*member, c, target);
}

template <class T>
void readRecord(const Value& v, ReadContext& c, T& record) {
    requireObject(v, c);
    std::apply(
        [&](const auto&... field) {
            std::size_t position = 0;
            (readField(v, position++, field, c, record), ...);
        },
        jsonFields(Tag<T>{}));
}

template <class T>
void readValue(const Value& v, ReadContext& c, T& out) {
    if constexpr (kNotStored<T>) {
        out = T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        out = readBool(v, c);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(RangedEnum<T>, "declare the enum's values with LEAFROAD_ENUM_RANGE");
        constexpr EnumRange range = jsonEnumRange(T{});
        out = static_cast<T>(readSigned(v, c, range.min, range.max));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out = static_cast<T>(
            readSigned(v, c, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(readUnsigned(v, c, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        out = readFloat(v, c);
    } else if constexpr (std::is_same_v<T, double>) {
        out = readDouble(v, c);
    } else if constexpr (std::is_same_v<T, std::string>) {
        readString(v, c, out);
    } else if constexpr (IsOptional<T>::value) {
        if (v.IsNull()) {
            out.reset();
        } else {
            out.emplace();
            readValue(v, c, *out);
        }
    } else if constexpr (IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<uint8_t>");
        requireArray(v, c);
        if (c.options().keepMissing) {
            if (out.size() < v.Size()) out.resize(v.Size());
        } else {
            out.clear();
            out.resize(v.Size());
        }
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            Scope scope(c, std::size_t{i});
            readValue(v[i], c, out[i]);
        }
    } else if constexpr (Record<T>) {
        readRecord(v, c, out);
    } else {
        static_assert(kNoJsonForm<T>, "no JSON form for this type: give it a jsonFields list");
    }
}

}  // namespace detail

// Reads a text parsed already (parseDocument) into `out`, so that one parse serves several reads.
template <class T>
void fromDocument(const rapidjson::Value& doc, std::string_view source, T& out,
                  const ReadOptions& options = {}) {
    detail::ReadContext context(source, options);
    detail::readValue(doc, context, out);
}

// Reads `text` into `out`. `source` names the text in error messages (a file name). Members the
// record does not declare are ignored, so a record of a few fields reads a larger document.
// Throws DataError; `out` may then be partly overwritten.
template <class T>
void fromJson(std::string_view text, std::string_view source, T& out,
              const ReadOptions& options = {}) {
    rapidjson::Document doc;
    parseDocument(doc, text, source, options.limits);
    fromDocument(doc, source, out, options);
}

template <class T>
T fromJson(std::string_view text, std::string_view source, const ReadOptions& options = {}) {
    T out{};
    fromJson(text, source, out, options);
    return out;
}

}  // namespace engine::json
