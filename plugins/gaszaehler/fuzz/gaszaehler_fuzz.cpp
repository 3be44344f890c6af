// The module of gaszaehler_105 reading outside input: a parameter file (junk
// keys, sections with the prefix but no meaning, values out of range), a
// binary image (records cut short, of other sizes or codes) and link texts
// for the pressure input. Nothing crashes, and what a file leaves, once written,
// reads back to the same sections.

#include "plugins/gaszaehler/edition.h"
#include "gaszaehler/strings.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"

#include "framework/fuzz/u_modulfuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using TModul = gaszaehler::TGaszaehlerModul;

// Records are renumbered in the order they are written: after one round trip
// the written sections read back to themselves.
void dateiLesen(TModul& m, const std::string& rest) {
    platform::IniFile ini = platform::IniFile::fromBytes(rest);
    std::string geschrieben;
    for (int mal = 0; mal < 3; ++mal) {
        m.LeseIni(ini, 1);
        fwfuzz::NachDemLesen(m);
        const std::string text = fwfuzz::DateiText(m);
        if (mal == 2 && text != geschrieben) {
            std::fprintf(stderr, "written:\n%s\nread back and written:\n%s\n", geschrieben.c_str(), text.c_str());
            std::abort();
        }
        geschrieben = text;
        ini = platform::IniFile::fromBytes(text);
    }
}

void bildLesen(TModul& m, const std::string& rest) {
    m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
    m.RefNrVergeben();
    m.Aktualisieren();
    fwfuzz::Bild(m);
}

void druckVerknuepfen(TModul& m, const std::string& rest) {
    platform::IniFile ini = platform::IniFile::fromBytes("[GASZAEHLER_G]\r\nBedeutung=4\r\n");
    m.LeseIni(ini, 1);
    m.Aufloesen();
    if (fw::TBasisParam* p = m.SucheParameter("GASBESCHAFFENHEIT1.IMP_DRUCK")) p->SetInhalt(rest);
    m.Aktualisieren();
}

void drucken(TModul& m) { fwfuzz::Drucken(m); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge) {
    static fwfuzz::TArtenZiel<TModul> ziel(gaszaehler::Familie(), "gaszaehler_105", gaszaehler::DeliverableErzeugen,
                                           {gaszaehler::StringsDeutsch, gaszaehler::StringsDeutschAnzahl});
    return ziel.Eingabe(Daten, Laenge, {dateiLesen, bildLesen, druckVerknuepfen}, drucken);
}
