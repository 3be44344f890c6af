// The archive module of archiv_202_e reading outside input: a parameter file
// (junk keys, depths and entry lengths, group imports to missing modules), a
// binary image (records cut short or of another edition's size) and link texts
// for a group. Nothing crashes, and after the refresh every unassigned group
// holds the entry length 0, so it books nothing.

#include "plugins/archiv/u_registrierung_modul.h"

#include "framework/fuzz/u_modulfuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using TModul = archiv::TRegistrierungModul;

void dateiLesen(TModul& m, const std::string& rest) {
    platform::IniFile ini = platform::IniFile::fromBytes(rest);
    m.LeseIni(ini, 1);
    m.SetGeladen(false);
    m.SetGeladen(true);
}

void bildLesen(TModul& m, const std::string& rest) {
    m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
    m.SetGeladen(false);
    m.SetGeladen(true);
}

void gruppeSetzen(TModul& m, const std::string& rest) {
    m.SetGeladen(true);
    if (fw::TBasisParam* p = m.SucheParameter("Archivgruppe3.IMPGRUPPE")) p->SetInhalt(rest);
    if (fw::TBasisParam* p = m.SucheParameter("Archivgruppe3.TIEFE")) p->SetInhalt(rest);
}

// After each input no unassigned group books anything; the image and the
// print are written.
void pruefen(TModul& m) {
    for (int i = 1; i <= archiv::GruppenAnzahl; ++i) {
        auto* g = dynamic_cast<archiv::TPB_Archivgruppe*>(m.SucheParameter("Archivgruppe" + std::to_string(i)));
        if (!g) std::abort();
        if (!g->IstZugeordnet() && g->LaengeEintrag->GetInhalt() != "0") {
            std::fprintf(stderr, "group %d unassigned with entry length %s\n", i, g->LaengeEintrag->GetInhalt().c_str());
            std::abort();
        }
    }
    fwfuzz::Bild(m);
    fwfuzz::Drucken(m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge) {
    static fwfuzz::TArtenZiel<TModul> ziel(archiv::Familie(), "archiv_202_e", archiv::DeliverableErzeugen,
                                           {archiv::StringsEnglisch, archiv::StringsEnglischAnzahl});
    return ziel.Eingabe(Daten, Laenge, {dateiLesen, bildLesen, gruppeSetzen}, pruefen);
}
