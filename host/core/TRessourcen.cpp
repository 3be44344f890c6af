/*
 * Keeps account of the RAM and flash still free for a device. BudgetsLesen takes the limits from
 * the catalogue and sets the free amounts to them, which discards earlier bookings, so it must run
 * before Buchen. Buchen has Bedarf price the records through the loaded library and then deducts
 * the result, or refuses and changes nothing.
 */
#include "host/core/TRessourcen.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"

#include <cstdint>
#include <cstdlib>

namespace host {

TRessourcen::TRessourcen() { ArchivDLLLaden(); }

void TRessourcen::ArchivDLLLaden() {
    // The function pointer points into the library and is void once that is closed, so both are
    // reset before loading anew.
    ArchivDLL.close();
    SpeicherArchiv = nullptr;
    const std::string pfad = BibliotheksPfad("KivoArchivDLL.DLL");
    if (ArchivDLL.open(pfad)) {
        SpeicherArchiv = ArchivDLL.function<SpeicherArchivFn>("SpeicherArchiv");
        if (!SpeicherArchiv) SpeicherArchiv = ArchivDLL.function<SpeicherArchivFn>("_SpeicherArchiv");
    } else {
        MeldungZeigen(TextFormat(54, {pfad, "0 (" + ArchivDLL.error() + ")"}), 54);
    }
}

void TRessourcen::BudgetsLesen(std::string_view geraet, std::string_view version) {
    const std::string basis = std::string(geraet) + "_" + VersionBereinigen(version) + "_";
    auto wert = [&](const char* endung) -> std::string {
        return Katalog ? Katalog->readString(Sprache, basis + endung) : std::string();
    };
    BudgetFlash = BudgetFlash2 = BudgetRam = 0;
    if (const std::string f = wert("FLASH"); !f.empty()) {
        // FLASH2 is looked up only when FLASH has no entry, so at most one of the two flash
        // budgets is set.
        BudgetFlash = StrToInt(f);
    } else if (const std::string f2 = wert("FLASH2"); !f2.empty()) {
        BudgetFlash2 = StrToInt(f2);
    }
    if (const std::string r = wert("RAM"); !r.empty()) BudgetRam = StrToInt(r);
    FreiFlash = BudgetFlash;
    FreiRam = BudgetRam;
    FreiFlash2 = BudgetFlash2;
}

void TRessourcen::Bedarf(int art, std::int32_t groesse, std::int32_t anzahl, std::int32_t& ram,
                         std::int32_t& flash) const {
    ram = 0;
    flash = 0;
    // Without the library function every demand is 0.
    if (!SpeicherArchiv) return;
    // The library takes magnitudes; the sign of a release is put back below.
    const auto betrag = [](std::int32_t v) { return v == INT32_MIN ? INT32_MAX : (v < 0 ? -v : v); };
    SpeicherArchiv(art, betrag(anzahl), betrag(groesse), &ram, &flash);
    // -1 marks invalid input; no demand is ever negative.
    if (ram < 0 || flash < 0) {
        ram = flash = 0;
        return;
    }
    // Differing signs mean a release: a count of -3 with size 16 is priced as 3 and 16, then both
    // results are negated. Two negative inputs give a positive demand.
    if ((anzahl < 0) != (groesse < 0)) {
        ram = -ram;
        flash = -flash;
    }
}

int TRessourcen::Buchen(int art, std::int32_t groesse, std::int32_t anzahl) {
    std::int32_t r = 0, f = 0;
    Bedarf(art, groesse, anzahl, r, f);
    // A release has negative demands, so the subtraction below adds to the free amount: 100 free
    // less -40 gives 140.
    bool passt = r <= FreiRam;
    if (art == 1 || art == 2) passt = passt && f <= FreiFlash;
    if (art == 3) passt = passt && f <= FreiFlash2;
    if (!passt) return BuchungAbgelehnt;
    if (art == 3) FreiFlash2 -= f;
    else FreiFlash -= f;
    FreiRam -= r;
    return BuchungOk;
}

} // namespace host
