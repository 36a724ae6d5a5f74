// Counts the members of a plain record at compile time, so a test can hold a record's field list
// to every member the record declares: a member left out of the list would vanish from saves.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/json/fields.h"

namespace leaf::record_check {

// Converts to any member type, so `T{AnyMember{}...}` compiles for as many initializers as T has
// members (a base class counts as one).
struct AnyMember {
    template <class M>
    operator M() const;
};

template <class T, std::size_t... I>
constexpr bool initialisableFrom(std::index_sequence<I...>) {
    return requires {
        T{(static_cast<void>(I), AnyMember{})...};
    };
}

template <class T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    if constexpr (initialisableFrom<T>(std::make_index_sequence<N + 1>{}))
        return memberCount<T, N + 1>();
    else
        return N;
}

template <class T>
constexpr std::size_t fieldCount() {
    return std::tuple_size_v<decltype(jsonFields(engine::json::Tag<T>{}))>;
}

// Whether T's field list names every member: its own, and the members of the base classes
// listed in Bases (a base's own bases listed too), whose fields it lists inline.
template <class T, class... Bases>
constexpr bool listsEveryMember() {
    static_assert(std::is_aggregate_v<T>);
    return fieldCount<T>() ==
           memberCount<T>() - sizeof...(Bases) + (memberCount<Bases>() + ... + 0);
}

}  // namespace leaf::record_check
