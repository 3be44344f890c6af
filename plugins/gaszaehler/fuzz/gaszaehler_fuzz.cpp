// The module of gaszaehler_105 reading outside input: a parameter file (junk
// keys, sections with the prefix but no meaning, values out of range), a
// binary image (records cut short, of other sizes or codes) and link texts
// for the pressure input. Nothing crashes, and what a file leaves, once written,
// reads back to the same sections.

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/strings/gaszaehler_strings.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"

#include "framework/umeldung.h"
#include "framework/uparabasis.h"
#include "platform/inifile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

gaszaehler::TGaszaehlerModul& modul() {
    static std::unique_ptr<fw::TModul> m = [] {
        fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
        const fw::TDeliverable* d = gaszaehler::Familie().Deliverable("gaszaehler_105");
        auto neu = fw::FamilienModul(gaszaehler::Familie(), *d,
                                     {gaszaehler::StringsDeutsch, gaszaehler::StringsDeutschAnzahl},
                                     gaszaehler::DeliverableErzeugen);
        neu->Aufloesen();
        return neu;
    }();
    return static_cast<gaszaehler::TGaszaehlerModul&>(*m);
}

std::string abschnitt(gaszaehler::TGaszaehlerModul& m) {
    platform::IniFile aus = platform::IniFile::fromBytes("");
    m.SchreibeIni(aus, 1);
    return aus.toBytes();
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
            m.SetGeladen(false);
            m.RefNrVergeben();
            m.Aktualisieren();
            const std::string text = abschnitt(m);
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
        std::vector<std::uint8_t> bild(static_cast<std::size_t>(m.GetBinaerLaenge(false)));
        m.GetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()), false);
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
    for (const auto& block : m.GetDruckbloecke(1)) {
        fw::TStringListe zeilen;
        block->ZeilenSammeln("", zeilen);
    }
    return 0;
}
