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

archiv::TRegistrierungModul& modul() {
    static std::unique_ptr<fw::TModul> m = fwfuzz::DeliverableModul(
        archiv::Deliverables, "archiv_202_e", archiv::DeliverableErzeugen,
        {archiv::StringsEnglisch, archiv::StringsEnglischAnzahl});
    return static_cast<archiv::TRegistrierungModul&>(*m);
}

void pruefen(archiv::TRegistrierungModul& m) {
    for (int i = 1; i <= archiv::GruppenAnzahl; ++i) {
        auto* g = dynamic_cast<archiv::TPB_Archivgruppe*>(m.SucheParameter("Archivgruppe" + std::to_string(i)));
        if (!g) std::abort();
        if (!g->IstZugeordnet() && g->LaengeEintrag->GetInhalt() != "0") {
            std::fprintf(stderr, "group %d unassigned with entry length %s\n", i, g->LaengeEintrag->GetInhalt().c_str());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge) {
    if (Laenge == 0) return 0;
    archiv::TRegistrierungModul& m = modul();
    const std::string rest(reinterpret_cast<const char*>(Daten) + 1, Laenge - 1);
    switch (Daten[0] % 3) {
    case 0: {
        platform::IniFile ini = platform::IniFile::fromBytes(rest);
        m.LeseIni(ini, 1);
        m.SetGeladen(false);
        m.SetGeladen(true);
        break;
    }
    case 1:
        m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
        m.SetGeladen(false);
        m.SetGeladen(true);
        break;
    default:
        m.SetGeladen(true);
        if (fw::TBasisParam* p = m.SucheParameter("Archivgruppe3.IMPGRUPPE")) p->SetInhalt(rest);
        if (fw::TBasisParam* p = m.SucheParameter("Archivgruppe3.TIEFE")) p->SetInhalt(rest);
        break;
    }
    pruefen(m);
    fwfuzz::Bild(m);
    fwfuzz::Drucken(m);
    return 0;
}
