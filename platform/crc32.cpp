#include "crc32.h"

#include <array>

#include <zlib.h>

namespace platform {
namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

} // namespace

std::uint32_t crc32Step(std::uint8_t byte, std::uint32_t crc) {
    return kTable[(byte ^ crc) & 0xFF] ^ (crc >> 8);
}

std::uint32_t crc32Update(std::uint32_t crc, const void* data, std::size_t length) {
    // zlib inverts the register on entry and on exit; ours is kept as it stands.
    if (length == 0) return crc;
    return static_cast<std::uint32_t>(
               ::crc32_z(crc ^ 0xFFFFFFFFu, static_cast<const Bytef*>(data), length)) ^
           0xFFFFFFFFu;
}

bool crc32Check(const void* data, std::size_t length) {
    if (length <= 4) return true;
    return crc32Update(Crc32Start, data, length) == 0;
}

void crc32StoreLE(std::uint32_t crc, std::uint8_t out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

} // namespace platform
