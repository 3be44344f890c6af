#pragma once
// Little-endian fields of the binary and online images.

#include "framework/ustream.h"

#include <cstdint>
#include <type_traits>

namespace fw {

template <typename T>
void BinaerSchreiben(TStream& Stream, T Wert) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    const auto u = static_cast<U>(Wert);
    std::uint8_t b[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<std::uint8_t>(u >> (8 * i));
    Stream.Write(b, sizeof b);
}

// Reads a whole field; a short read answers false and leaves Wert unchanged.
template <typename T>
bool BinaerLesen(TStream& Stream, T& Wert) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    std::uint8_t b[sizeof(T)];
    if (Stream.Read(b, sizeof b) != static_cast<std::int64_t>(sizeof b)) return false;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(b[i]) << (8 * i)));
    Wert = static_cast<T>(u);
    return true;
}

} // namespace fw
