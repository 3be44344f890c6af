/*
 * Computes the CRC register in up to two stages: long buffers go through carry-less multiplication
 * in whole 16-byte blocks, and zlib handles the remainder or the entire buffer. Both stages take
 * and return the register without final inversion, which lets one continue where the other stopped
 * and lets callers feed data in pieces. crc32Step does the same for a single byte from a table.
 */
#include "crc32.h"

#include <array>

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

#if defined(__x86_64__)
// Folding by carry-less multiplication, four 16-byte lanes at a time, then Barrett
// reduction; the constants are powers of x modulo the polynomial (bit-reflected).
// Takes and gives the register as it stands; length >= 64 and a multiple of 16.
#define KIVO_FALTEN __attribute__((target("pclmul,sse4.1")))

KIVO_FALTEN inline __m128i load(const std::uint8_t* q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}

// x times the two constants of k, both halves added to next.
KIVO_FALTEN inline __m128i fold(__m128i x, __m128i k, __m128i next) {
    const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

// For length 272, the first 64 bytes fill the lanes, three rounds fold in 192 more and the last 16
// go through the single-lane loop.
KIVO_FALTEN std::uint32_t crc32Folded(std::uint32_t crc, const std::uint8_t* p, std::size_t length) {
    alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4ull, 0x01c6e41596ull};
    alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0ull, 0x00ccaa009eull};
    alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124ull, 0};
    alignas(16) static const std::uint64_t poly[] = {0x01db710641ull, 0x01f7011641ull};
    // The register is combined with the first four data bytes, which is how earlier data enters
    // the result.
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
    p += 64;
    length -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    for (; length >= 64; p += 64, length -= 64) {
        x1 = fold(x1, k, load(p));
        x2 = fold(x2, k, load(p + 16));
        x3 = fold(x3, k, load(p + 32));
        x4 = fold(x4, k, load(p + 48));
    }
    // The lanes lie 16 bytes apart, so merging them needs the constants for that distance, not
    // those for 64.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = fold(x1, k, x2);
    x1 = fold(x1, k, x3);
    x1 = fold(x1, k, x4);
    for (; length >= 16; p += 16, length -= 16) x1 = fold(x1, k, load(p));
    // 128 bits to 64.
    const __m128i mask32 = _mm_setr_epi32(~0, 0, ~0, 0);
    // Selector 0x10 multiplies the low half of x1 by the high half of k, and the high half of x1
    // is then added.
    __m128i x2b = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2b);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2b = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k, 0x00), x2b);
    // Barrett reduction to 32 bits.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    // The upper half of poly gives the quotient, the lower half multiplies it back. Adding that
    // product cancels the low 32 bits and leaves the remainder in the second 32-bit lane.
    x2b = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k, 0x10), mask32);
    x2b = _mm_clmulepi64_si128(x2b, k, 0x00);
    x1 = _mm_xor_si128(x1, x2b);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}
#undef KIVO_FALTEN

// Must be true before crc32Folded is called, as a processor without these instructions would
// fault. The static keeps the answer after the first call.
bool canFold() {
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}
#endif

// Returning early for length 0 also keeps the register when p is null, where zlib would give its
// initial value instead.
std::uint32_t crc32Zlib(std::uint32_t crc, const std::uint8_t* p, std::size_t length) {
    // zlib inverts the register on entry and on exit; ours is kept as it stands.
    if (length == 0) return crc;
    return static_cast<std::uint32_t>(::crc32_z(crc ^ 0xFFFFFFFFu, p, length)) ^ 0xFFFFFFFFu;
}

// Entry i is the register after shifting out the eight bits of i. For i = 128, seven shifts give 1
// and the eighth gives 0xEDB88320.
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

// The byte comes first here, whereas crc32Update takes the register first; swapped arguments would
// still compile.
std::uint32_t crc32Step(std::uint8_t byte, std::uint32_t crc) {
    return kTable[(byte ^ crc) & 0xFF] ^ (crc >> 8);
}

std::uint32_t crc32Update(std::uint32_t crc, const void* data, std::size_t length) {
    const auto* p = static_cast<const std::uint8_t*>(data);
#if defined(__x86_64__)
    if (length >= 256 && canFold()) {
        // Rounds down to a multiple of 16: of 300 bytes, 288 are folded and 12 are left for zlib.
        const std::size_t n = length & ~std::size_t{15};
        crc = crc32Folded(crc, p, n);
        p += n;
        length -= n;
    }
#endif
    return crc32Zlib(crc, p, length);
}

bool crc32Check(const void* data, std::size_t length) {
    if (length <= 4) return true;
    return crc32Update(Crc32Start, data, length) == 0;
}

// Lowest byte first, so 0x12345678 is stored as 78 56 34 12. This order makes each stored byte
// cancel the register's low byte in crc32Check, leaving 0 after four steps.
void crc32StoreLE(std::uint32_t crc, std::uint8_t out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

} // namespace platform
