// What the JSON reader and writer know about a type, declared once beside the type: the field
// list of a plain record (name and member, in declaration order) and the value range of an enum.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/util/math.h"

namespace engine::json {

// Carries a type into an overload found by argument-dependent lookup, so a record declares its
// field list as a free function in its own namespace and stays a plain aggregate.
template <class T>
struct Tag {};

template <class T, class M>
struct Field {
    std::string_view name;
    M T::*member;
};

template <class T, class M>
constexpr Field<T, M> makeField(std::string_view name, M T::*member) {
    return {name, member};
}

template <class... F>
constexpr std::tuple<F...> fields(F... f) {
    return {f...};
}

// The declared values of an enumeration are the integers min..max; the reader refuses others.
struct EnumRange {
    int64_t min;
    int64_t max;
};

// A record declares `constexpr auto jsonFields(engine::json::Tag<R>)` in its namespace.
template <class T>
concept Record = requires {
    jsonFields(Tag<T>{});
};

// An enumeration declares `constexpr engine::json::EnumRange jsonEnumRange(E)` in its namespace.
template <class T>
concept RangedEnum = std::is_enum_v<T> && requires(T v) {
    { jsonEnumRange(v) } -> std::same_as<EnumRange>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A type that means something only in the running process (an object handle points into one
// world) declares `static constexpr bool kRuntimeOnly = true;`: it is written as null and always
// read back empty.
template <class T>
    struct IsNotStored : std::bool_constant < requires {
    requires T::kRuntimeOnly;
} > {};
template <class T>
struct IsNotStored<std::vector<T>> : IsNotStored<T> {};

template <class T>
inline constexpr bool kNotStored = IsNotStored<T>::value;

// False for every type; names the type in the message of a static_assert.
template <class T>
inline constexpr bool kNoJsonForm = false;

}  // namespace engine::json

// One entry of a field list; the stored name is the member's own name, so the two never drift.
#define LEAFROAD_FIELD(T, m) ::engine::json::makeField<T, decltype(T::m)>(#m, &T::m)

// Declares the range of an enumeration whose values run from `first` to `last` without gaps.
#define LEAFROAD_ENUM_RANGE(E, first, last)                                     \
    constexpr ::engine::json::EnumRange jsonEnumRange(E) {                      \
        return {static_cast<int64_t>(E::first), static_cast<int64_t>(E::last)}; \
    }

namespace engine::json {

constexpr auto jsonFields(Tag<Color>) {
    return fields(LEAFROAD_FIELD(Color, r), LEAFROAD_FIELD(Color, g), LEAFROAD_FIELD(Color, b),
                  LEAFROAD_FIELD(Color, a));
}

}  // namespace engine::json
