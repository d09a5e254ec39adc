#pragma once
// A value's bits as another type of the same size, at compile time as at run time:
// std::bit_cast where the C++ library has it, otherwise the compiler's builtin that the
// library's is made of (the C++ library of some WebAssembly builds predates std::bit_cast).

#include <bit>
#include <type_traits>

template <class To, class From> constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}
