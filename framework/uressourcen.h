#pragma once
// The device memory demand of a parameter: three pairs of record size and
// record count, one per memory kind.

#include <cstdint>

namespace fw {

struct TRessourcen {
    std::uint16_t FlashGroesse = 0;
    std::int32_t FlashAnzahl = 0;
    std::uint16_t RamGroesse = 0;
    std::int32_t RamAnzahl = 0;
    std::uint16_t Flash2Groesse = 0;
    std::int32_t Flash2Anzahl = 0;
};

} // namespace fw
