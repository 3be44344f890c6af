/*
 * Describes the pressure transmitter as a table of rows and reacts when its import is set or
 * refreshed. If the edition allows it, a linked pressure unit is first applied to the limits and
 * pressure values and passed to the module; the base class then updates visibility and reports the
 * link through Melden. Both reports are dropped when the module does not offer the converter
 * interface.
 */
#include "plugins/convmod/u_pb_druck.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/umodul.h"

namespace convmod {
namespace {

using A = fw::TZeilenArt;


constexpr fw::TWertZeile kStrategie[] = {{0, 64}, {1, 157}, {2, 158}};
constexpr const char* kKriterien[] = {"Datentyp=7", "Art=4", "Groesse=1000"};

// The import heads the block; without the link rule it follows the four data fields.
constexpr TParamZeile importZeile(bool TConvmodEdition::*Nur, bool TConvmodEdition::*Ohne = nullptr) {
    // Both placements share rank 13, behind ranks 1 to 12 of the other rows, so the import is
    // created last wherever it is displayed. They name the same edition flag, once as condition
    // and once as exclusion, so an edition gets one of them.
    return {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 29, .Item = "ImpGruppe", .Hilfe = 23, .Rang = 13,
            .Kriterien = kKriterien, .Nur = Nur, .Ohne = Ohne};
}

// Display order; Rang gives the creation order.
constexpr TParamZeile kZeilen[] = {
    importZeile(&TConvmodEdition::Aufnehmerverknuepfung),
    {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 23, .Rang = 8},
    {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 23, .Rang = 9},
    {.Name = ".AUFNEHMERTYP", .Art = A::Param, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 23, .Rang = 10},
    {.Name = ".FABRIKNR", .Art = A::Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 23, .Rang = 11},
    importZeile(nullptr, &TConvmodEdition::Aufnehmerverknuepfung),
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Einheit = 1, .Hilfe = 16,
     .Rang = 2},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 108, .Item = "ObererHinweis", .Einheit = 1, .Hilfe = 5,
     .Rang = 5},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5,
     .Rang = 6},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 104, .Item = "UntererHinweis", .Einheit = 1,
     .Hilfe = 5, .Rang = 4},
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Einheit = 1, .Hilfe = 16,
     .Rang = 1},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Einheit = 1, .Hilfe = 17,
     .Rang = 3},
    {.Name = ".UMGEBUNG", .Art = A::Einheit, .Bezeichnung = 222, .Item = "Umgebungsdruck", .Einheit = 1, .Hilfe = 32,
     .Rang = 7, .Nur = &TConvmodEdition::Umgebungsdruck},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "ErsatzwertStrategie",
     .Hilfe = 29, .Rang = 12, .Werte = kStrategie},
};

IUmwerterModul* modul(const fw::TBasisParam& Block) { return fw::ModulSchnittstelle<IUmwerterModul>(Block.Modul()); }

} // namespace

// The table has static storage, so the span stays valid. It is unfiltered: the edition conditions
// still sit in the rows and must be applied by whoever builds from them.
std::span<const TParamZeile> DruckZeilen() { return kZeilen; }

TPB_Druck::TPB_Druck(const TConvmodEdition& Edition)
    : TPB_Aufnehmer(Edition, "DRUCKAUFNEHMER", 28, "Druck", kZeilen) {}

void TPB_Druck::ImportGesetzt() {
    auto* i = dynamic_cast<fw::TImportParameter*>(eintraege_.P(Name + ".IMP_GRUPPE"));
    // Example for the two passes, bar to mbar with limits 1 and 5: the lower limit would become
    // 1000 and is refused against the upper one still at 5; the upper one becomes 5000, and the
    // second pass then accepts 1000. HYSTERESE is not in the list and keeps its unit.
    const int einheit = i ? i->GetImportEinheit() : 0;
    if (edition_.Druckeinheit && fw::EinheitGruppe(einheit) == fw::GruppeDruck) {
        // Each limit is checked against its partner as it converts: a pair refused
        // in the first pass (partner still in the old unit) converts in the second.
        for (int pass = 0; pass < 2; ++pass)
            for (const char* n : {".ALARM_UNTEN", ".ALARM_OBEN", ".ERSATZWERT", ".HINWEIS_UNTEN", ".HINWEIS_OBEN", ".UMGEBUNG"})
                if (auto* p = dynamic_cast<fw::TEinheitParameter*>(eintraege_.P(Name + n))) p->SetEinheit(einheit);
        if (IUmwerterModul* m = modul(*this)) m->DruckEinheitMelden(einheit);
    }
    // Runs even when no unit was taken over, since visibility and link state do not depend on the
    // unit.
    TPB_Aufnehmer::ImportGesetzt();
}

void TPB_Druck::Melden(bool Verbunden) {
    if (IUmwerterModul* m = modul(*this)) m->DruckaufnehmerMelden(Verbunden);
}

} // namespace convmod
