// The reference edition's module in process, fed a parameter file, a binary
// image or a defaults file. Any input reads without a crash; an image the
// module wrote reads back to the same bytes.

#include "plugins/rdtmod/edition_tabellen.h"
#include "rdtmod/strings.h"
#include "plugins/rdtmod/u_dfue_modul.h"
#include "plugins/rdtmod/u_pb_modem.h"

#include "framework/data.h"
#include "framework/fuzz/u_modulfuzz.h"
#include "framework/uparaaufzaehl.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

rdtmod::TDfueModul& modul() {
    static const std::unique_ptr<rdtmod::TDfueModul> m = fwfuzz::DeliverableModul<rdtmod::TDfueModul>(
        rdtmod::Familie(), "rdtmod_403", rdtmod::DeliverableErzeugen, {rdtmod::StringsDeutsch, rdtmod::StringsDeutschAnzahl});
    return *m;
}

const std::string& vorgabenDatei() {
    static const std::string pfad = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/rdtmod_fuzz_" + std::to_string(::getpid()) + ".kvp";
    }();
    static const bool aufraeumen = (std::atexit([] { std::remove(pfad.c_str()); }), true);
    (void)aufraeumen;
    return pfad;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    rdtmod::TDfueModul& m = modul();
    fw::IdVerwaltungZuruecksetzen();
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: {
        platform::IniFile ini = platform::IniFile::fromBytes(rest, "para.kvp");
        m.LeseIni(ini, data[0] & 4 ? fw::ModusKonvertiert : fw::ModusOeffnen);
        m.Aktualisieren();
        break;
    }
    case 1:
        m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
        m.Aktualisieren();
        break;
    case 2: {
        std::ofstream(vorgabenDatei(), std::ios::binary | std::ios::trunc) << rest;
        fw::Daten().VariabelDatei = vorgabenDatei();
        m.Modem->ModemlisteFuellen();
        for (const std::string& name : m.Modem->Modemname->MoeglicheInhalte) m.Modem->Modemname->SetInhalt(name);
        fw::Daten().VariabelDatei.clear();
        break;
    }
    }
    // Whatever state the input left is written and reads back unchanged.
    fwfuzz::BildPruefen(m, fwfuzz::Bild(m));
    return 0;
}
