#include "crc32.h"

#include <array>
#include <bit>
#include <cstring>

namespace platform {
namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables makeTables() {
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t s = 1; s < 8; ++s)
        for (std::size_t i = 0; i < 256; ++i)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

constexpr Tables kTables = makeTables();

} // namespace

std::uint32_t crc32Step(std::uint8_t byte, std::uint32_t crc) {
    return kTables[0][(byte ^ crc) & 0xFF] ^ (crc >> 8);
}

std::uint32_t crc32Update(std::uint32_t crc, const void* data, std::size_t length) {
    auto p = static_cast<const std::uint8_t*>(data);
    // Slicing by 8: eight bytes per step, little-endian loads.
    while (length >= 8) {
        std::uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        if constexpr (std::endian::native == std::endian::big) {
            lo = __builtin_bswap32(lo);
            hi = __builtin_bswap32(hi);
        }
        lo ^= crc;
        crc = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^
              kTables[5][(lo >> 16) & 0xFF] ^ kTables[4][lo >> 24] ^
              kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF] ^
              kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
        p += 8;
        length -= 8;
    }
    while (length--) crc = kTables[0][(*p++ ^ crc) & 0xFF] ^ (crc >> 8);
    return crc;
}

bool crc32Check(const void* data, std::size_t length) {
    if (length <= 4) return true;
    return crc32Update(Crc32Start, data, length) == 0;
}

void crc32StoreLE(std::uint32_t crc, std::uint8_t out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

} // namespace platform
