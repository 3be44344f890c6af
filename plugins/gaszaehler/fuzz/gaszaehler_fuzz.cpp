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

gaszaehler::TGaszaehlerModul& modul() {
    static std::unique_ptr<fw::TModul> m = fwfuzz::DeliverableModul(
        gaszaehler::Deliverables, "gaszaehler_105", gaszaehler::DeliverableErzeugen,
        {gaszaehler::StringsDeutsch, gaszaehler::StringsDeutschAnzahl});
    return static_cast<gaszaehler::TGaszaehlerModul&>(*m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge) {
    if (Laenge == 0) return 0;
    gaszaehler::TGaszaehlerModul& m = modul();
    const std::string rest(reinterpret_cast<const char*>(Daten) + 1, Laenge - 1);
    switch (Daten[0] % 3) {
    case 0: {
        // Records are renumbered in the order they are written: after one
        // round trip the written sections read back to themselves.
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
        break;
    }
    case 1: {
        m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
        m.RefNrVergeben();
        m.Aktualisieren();
        fwfuzz::Bild(m);
        break;
    }
    default: {
        platform::IniFile ini = platform::IniFile::fromBytes("[GASZAEHLER_G]\r\nBedeutung=4\r\n");
        m.LeseIni(ini, 1);
        m.Aufloesen();
        if (fw::TBasisParam* p = m.SucheParameter("GASBESCHAFFENHEIT1.IMP_DRUCK")) p->SetInhalt(rest);
        m.Aktualisieren();
        break;
    }
    }
    fwfuzz::Drucken(m);
    return 0;
}
