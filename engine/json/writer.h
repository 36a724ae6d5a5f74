// The one JSON writer of plain records: fields in declared order, numbers that read back exactly.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/json/fields.h"

namespace engine::json {

namespace detail {

// Invalid UTF-8 would make the text unreadable by our own reader, so the writer refuses it.
using RapidWriter =
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                      rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;

void writeFloat(RapidWriter& w, float v);
void writeDouble(RapidWriter& w, double v);
void writeString(RapidWriter& w, std::string_view v);

template <class T>
void writeValue(RapidWriter& w, const T& v);

template <class T>
void writeRecord(RapidWriter& w, const T& record) {
    w.StartObject();
    std::apply(
        [&](const auto&... field) {
            ((w.Key(field.name.data(), static_cast<rapidjson::SizeType>(field.name.size())),
              writeValue(w, record.*(field.member))),
             ...);
        },
        jsonFields(Tag<T>{}));
    w.EndObject();
}

template <class T>
void writeValue(RapidWriter& w, const T& v) {
    if constexpr (kNotStored<T>) {
        w.Null();
    } else if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(RangedEnum<T>, "declare the enum's values with LEAFROAD_ENUM_RANGE");
        w.Int64(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.Int64(v);
    } else if constexpr (std::is_integral_v<T>) {
        w.Uint64(v);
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
            w.Null();
    } else if constexpr (IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<uint8_t>");
        w.StartArray();
        for (const auto& e : v) writeValue(w, e);
        w.EndArray();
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
    rapidjson::StringBuffer buffer;
    detail::RapidWriter writer(buffer);
    detail::writeValue(writer, value);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace engine::json
