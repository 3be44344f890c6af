#include "kivoarchiv.h"

#include <limits>

#define ARCHIV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::int64_t FlashSeite = 8192;       // bytes of a flash page
constexpr std::int64_t FlashSeiteNutzbar = 8180; // of which hold records
constexpr std::int64_t Flash2Block = 16384;
constexpr std::int32_t Ungueltig = -1;

// Computed in 64 bits: a demand that is negative or does not fit the 32-bit
// result is invalid input, never a wrapped value.
bool passt(std::int64_t v) { return v >= 0 && v <= std::numeric_limits<std::int32_t>::max(); }

// The record plus 13 bytes of overhead, made even.
std::int64_t gepolsterteGroesse(std::int32_t groesse) {
    return (static_cast<std::int64_t>(groesse) + 13) & ~std::int64_t{1};
}

// Both demands, or nothing when either is invalid.
bool bedarf(std::int32_t Art, std::int32_t Anzahl, std::int32_t Groesse, std::int64_t& w1,
            std::int64_t& w2) {
    if (Anzahl < 1 || Art < ArchivRAM || Art > ArchivFLASH_2) return false;
    const std::int64_t R = gepolsterteGroesse(Groesse);
    if (!passt(R)) return false;
    switch (Art) {
    case ArchivRAM:
        w1 = (static_cast<std::int64_t>(Anzahl) + 1) * R + 112;
        w2 = 0;
        return true;
    case ArchivFLASH: {
        // A record larger than a page's usable bytes (or no size) cannot be
        // stored: invalid input, not a division by zero.
        const std::int64_t proSeite = R == 0 ? 0 : FlashSeiteNutzbar / R;
        if (proSeite == 0) return false;
        w1 = 45;
        w2 = ((static_cast<std::int64_t>(Anzahl) - 1) / proSeite + 1) * FlashSeite;
        return true;
    }
    default: {
        if (R <= 0) return false;
        const std::int64_t T = R * Anzahl;
        std::int64_t B = T / Flash2Block + 1;
        if (T % Flash2Block != 0) ++B;
        const std::int64_t q = (B * Flash2Block) / R;
        if ((q * R - Flash2Block) / R < Anzahl) ++B;
        w1 = 0;
        w2 = B * Flash2Block;
        return true;
    }
    }
}

} // namespace

ARCHIV_EXPORT void _SpeicherArchiv(std::int32_t Art, std::int32_t Anzahl, std::int32_t Groesse,
                                   std::int32_t* Wert1, std::int32_t* Wert2) {
    if (!Wert1 || !Wert2) return;
    std::int64_t w1 = 0, w2 = 0;
    if (!bedarf(Art, Anzahl, Groesse, w1, w2) || !passt(w1) || !passt(w2)) {
        *Wert1 = Ungueltig;
        *Wert2 = Ungueltig;
        return;
    }
    *Wert1 = static_cast<std::int32_t>(w1);
    *Wert2 = static_cast<std::int32_t>(w2);
}

ARCHIV_EXPORT std::int32_t _SpeicherNutzdaten(std::int32_t Art, std::int32_t a, std::int32_t b,
                                              std::int32_t c) {
    switch (Art) {
    case ArchivRAM: {
        const std::int64_t n = 7 * static_cast<std::int64_t>(a) + 7 * static_cast<std::int64_t>(b) +
                               6 * static_cast<std::int64_t>(c);
        return passt(n) ? static_cast<std::int32_t>(n) : Ungueltig;
    }
    case ArchivFLASH: return 35;
    case ArchivFLASH_2: return 136;
    default: return Ungueltig;
    }
}
