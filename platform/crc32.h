#pragma once
// The reflected CRC-32 of parameter files (polynomial 0xEDB88320, computed by zlib).
// The register starts at 0xFFFFFFFF and is not inverted at the end; it is stored
// little-endian after the data, so the CRC over data plus stored value is 0.

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

constexpr std::uint32_t Crc32Start = 0xFFFFFFFFu;

// One step for one byte.
std::uint32_t crc32Step(std::uint8_t byte, std::uint32_t crc);

// Runs the register over the bytes, starting with crc.
std::uint32_t crc32Update(std::uint32_t crc, const void* data, std::size_t length);

inline std::uint32_t crc32Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    return crc32Update(crc, data.data(), data.size());
}

// True when the buffer ends with its stored CRC (a buffer of 4 bytes or fewer is good).
bool crc32Check(const void* data, std::size_t length);

// Appends the register over data (started at Crc32Start) as 4 little-endian bytes.
void crc32StoreLE(std::uint32_t crc, std::uint8_t out[4]);

} // namespace platform
