/*
 * Fetches texts by number and turns mask contents into numbers.
 */
#include "plugins/rdtmod/u_texte.h"

#include "framework/uparamitem.h"
#include "framework/ustrings.h"

namespace rdtmod {

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

std::string TextMitZahl(int Nummer, int Zahl) { return fw::TextFormatiert(Nummer, {Zahl}); }

std::uint32_t MaskeWert(const std::string& Inhalt) {
    std::int64_t wert = 0;
    // "4294967295" is the largest value accepted; "-1" and "4294967296" both give 0.
    if (!fw::TextZuInt64(Inhalt, wert) || wert < 0 || wert > 0xFFFFFFFFll) return 0;
    return static_cast<std::uint32_t>(wert);
}

} // namespace rdtmod
