// bit_cast for standard libraries that lack std::bit_cast (libc++ before 14): the compiler's
// own builtin, which std::bit_cast is built on where it exists.
#pragma once

#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace engine {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bit_cast between types of different sizes");
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace engine
