// The one JSON writer of plain records: fields in declared order, numbers that read back exactly.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/json/fields.h"
#include "engine/json/text_writer.h"

namespace engine::json {

namespace detail {

void writeFloat(TextWriter& w, float v);
void writeDouble(TextWriter& w, double v);
void writeString(TextWriter& w, std::string_view v);

template <class T>
void writeValue(TextWriter& w, const T& v);

constexpr bool plainName(std::string_view name) {
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

template <class T>
constexpr bool plainFieldNames() {
    return std::apply([](const auto&... field) { return (plainName(field.name) && ...); },
                      jsonFields(Tag<T>{}));
}

template <class T>
void writeRecord(TextWriter& w, const T& record) {
    static_assert(plainFieldNames<T>(),
                  "a field name must be printable ASCII without a quote or a backslash");
    w.startObject();
    std::apply(
        [&](const auto&... field) {
            ((w.plainKey(field.name), writeValue(w, record.*(field.member))), ...);
        },
        jsonFields(Tag<T>{}));
    w.endObject();
}

template <class T>
void writeValue(TextWriter& w, const T& v) {
    if constexpr (kNotStored<T>) {
        w.null();
    } else if constexpr (std::is_same_v<T, bool>) {
        w.boolean(v);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(RangedEnum<T>, "declare the enum's values with LEAFROAD_ENUM_RANGE");
        w.integer(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.integer(v);
    } else if constexpr (std::is_integral_v<T>) {
        w.unsignedInteger(v);
    } else if constexpr (std::is_same_v<T, float>) {
        writeFloat(w, v);
    } else if constexpr (std::is_same_v<T, double>) {
        writeDouble(w, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writeString(w, v);
    } else if constexpr (IsOptional<T>::value) {
        if (v)
            writeValue(w, *v);
        else
            w.null();
    } else if constexpr (IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<uint8_t>");
        w.startArray();
        for (const auto& e : v) writeValue(w, e);
        w.endArray();
    } else if constexpr (Record<T>) {
        writeRecord(w, v);
    } else {
        static_assert(kNoJsonForm<T>, "no JSON form for this type: give it a jsonFields list");
    }
}

}  // namespace detail

// Compact JSON of a value. Floats and doubles are written in their shortest form that reads back
// to the same bits; NaN and infinities as NaN, Infinity and -Infinity, which the reader accepts.
// Throws DataError when a string is not valid UTF-8.
template <class T>
std::string toJson(const T& value) {
    TextWriter writer;
    detail::writeValue(writer, value);
    return writer.take();
}

}  // namespace engine::json
