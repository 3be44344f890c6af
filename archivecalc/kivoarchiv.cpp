#include "kivoarchiv.h"

#define ARCHIV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::int64_t FlashSeite = 8192;       // bytes of a flash page
constexpr std::int64_t FlashSeiteNutzbar = 8180; // of which hold records
constexpr std::int64_t Flash2Block = 16384;

// The record plus 13 bytes of overhead, made even (32-bit arithmetic).
std::int32_t gepolsterteGroesse(std::int32_t groesse) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(groesse) + 13u) & 0xFFFFFFFEu);
}

} // namespace

ARCHIV_EXPORT void _SpeicherArchiv(std::int32_t Art, std::int32_t Anzahl, std::int32_t Groesse,
                                   std::int32_t* Wert1, std::int32_t* Wert2) {
    if (!Wert1 || !Wert2) return;
    if (Anzahl < 1 || Art < ArchivRAM || Art > ArchivFLASH_2) {
        *Wert1 = -1;
        *Wert2 = -1;
        return;
    }
    const std::int32_t R = gepolsterteGroesse(Groesse);
    switch (Art) {
    case ArchivRAM:
        *Wert1 = static_cast<std::int32_t>((static_cast<std::int64_t>(Anzahl) + 1) * R + 112);
        *Wert2 = 0;
        break;
    case ArchivFLASH: {
        // A record larger than a page's usable bytes (or no size) cannot be
        // stored: invalid input, not a division by zero.
        const auto r = static_cast<std::uint32_t>(R);
        const std::uint32_t proSeite = r == 0 ? 0 : static_cast<std::uint32_t>(FlashSeiteNutzbar) / r;
        if (proSeite == 0) {
            *Wert1 = -1;
            *Wert2 = -1;
            break;
        }
        *Wert1 = 45;
        const std::uint32_t seiten = (static_cast<std::uint32_t>(Anzahl) - 1) / proSeite + 1;
        *Wert2 = static_cast<std::int32_t>(seiten * FlashSeite);
        break;
    }
    case ArchivFLASH_2: {
        if (R <= 0) {
            *Wert1 = -1;
            *Wert2 = -1;
            break;
        }
        const std::int64_t T = static_cast<std::int64_t>(R) * Anzahl;
        std::int64_t B = T / Flash2Block + 1;
        if (T % Flash2Block != 0) ++B;
        const std::int64_t q = (B * Flash2Block) / R;
        if ((q * R - Flash2Block) / R < Anzahl) ++B;
        *Wert1 = 0;
        *Wert2 = static_cast<std::int32_t>(B * Flash2Block);
        break;
    }
    }
}

ARCHIV_EXPORT std::int32_t _SpeicherNutzdaten(std::int32_t Art, std::int32_t a, std::int32_t b,
                                              std::int32_t c) {
    switch (Art) {
    case ArchivRAM: return 7 * a + 7 * b + 6 * c;
    case ArchivFLASH: return 35;
    case ArchivFLASH_2: return 136;
    default: return -1;
    }
}
