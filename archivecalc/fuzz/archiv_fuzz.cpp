// Both exports on arbitrary arguments: no overflow anywhere (the sanitizer
// stops at one), and every answer is the error value or a demand that a 64-bit
// computation of the same formula confirms.
#include "kivoarchiv.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" void _SpeicherArchiv(std::int32_t, std::int32_t, std::int32_t, std::int32_t*, std::int32_t*);
extern "C" std::int32_t _SpeicherNutzdaten(std::int32_t, std::int32_t, std::int32_t, std::int32_t);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t v[4] = {};
    std::memcpy(v, data, size < sizeof v ? size : sizeof v);
    std::int32_t w1 = 7, w2 = 7;
    _SpeicherArchiv(v[0], v[1], v[2], &w1, &w2);
    if ((w1 == -1) != (w2 == -1) || w1 < -1 || w2 < -1) std::abort();
    if (w1 != -1 && v[0] == ArchivRAM) {
        const std::int64_t r = (static_cast<std::int64_t>(v[2]) + 13) & ~std::int64_t{1};
        if (w1 != (static_cast<std::int64_t>(v[1]) + 1) * r + 112 || w2 != 0) std::abort();
    }
    if (w1 != -1 && v[0] == ArchivFLASH && (w1 != 45 || w2 % 8192 != 0 || w2 == 0)) std::abort();
    if (w1 != -1 && v[0] == ArchivFLASH_2 && (w1 != 0 || w2 % 16384 != 0 || w2 == 0)) std::abort();
    const std::int32_t n = _SpeicherNutzdaten(v[0], v[1], v[2], v[3]);
    if (v[0] == ArchivRAM) {
        const std::int64_t soll = 7 * static_cast<std::int64_t>(v[1]) + 7 * static_cast<std::int64_t>(v[2]) +
                                  6 * static_cast<std::int64_t>(v[3]);
        if (n != -1 && n != soll) std::abort();
        if (n == -1 && soll >= 0 && soll <= INT32_MAX) std::abort();
    }
    w1 = 5;
    _SpeicherArchiv(v[0], v[1], v[2], &w1, nullptr);
    if (w1 != 5) std::abort();
    return 0;
}
