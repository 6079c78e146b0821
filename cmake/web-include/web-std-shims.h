// Pieces of the C++20 library that the C++ library of Debian's Emscripten lacks while its
// compiler has what they need; included ahead of every file of the browser build. Each one steps
// aside once the library has its own.
#pragma once
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
