// The module of iec870_102 reading outside input: a parameter file (junk keys,
// sections with the prefix but another meaning, values out of range), a binary
// image (records cut short, of other sizes or codes) and structured address
// texts. Nothing crashes.

#include "plugins/iec870/edition.h"
#include "iec870/strings.h"
#include "plugins/iec870/u_iec870_modul.h"
#include "plugins/iec870/u_iecstrukt_parameter.h"

#include "framework/fuzz/u_modulfuzz.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using TModul = iec870::TIEC870Modul;

void dateiLesen(TModul& m, const std::string& rest) {
    platform::IniFile ini = platform::IniFile::fromBytes(rest);
    m.LeseIni(ini, 1);
    fwfuzz::NachDemLesen(m);
    fwfuzz::DateiText(m);
}

void bildLesen(TModul& m, const std::string& rest) {
    if (m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()))) fwfuzz::Bild(m);
    m.Aktualisieren();
}

void adressen(TModul&, const std::string& rest) {
    for (int k = 0; k <= 5; ++k)
        for (bool gedreht : {false, true}) {
            const std::string inhalt = iec870::OktettInhalt(rest, k, gedreht);
            if (!inhalt.empty() && k >= 1 && k <= 4 &&
                iec870::OktettInhalt(iec870::OktettText(inhalt, k, gedreht), k, gedreht) != inhalt)
                std::abort();
            iec870::OktettText(rest, k, gedreht);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge) {
    static fwfuzz::TArtenZiel<TModul> ziel(iec870::Familie(), "iec870_102", iec870::DeliverableErzeugen,
                                           {iec870::StringsDeutsch, iec870::StringsDeutschAnzahl});
    return ziel.Eingabe(Daten, Laenge, {dateiLesen, bildLesen, adressen});
}
