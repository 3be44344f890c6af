/*
 * Describes one conversion factor record as tables of rows and keeps its fields consistent with
 * each other. The constructor builds the rows, looks up the pointers and hooks three contents: the
 * k-number method, the live switch and the linked pressure. Each hook leads to a method that sets
 * visibility or a unit from the current content. Aktualisieren runs the same methods again and
 * then brings the block to the current units.
 */
#include "plugins/gaszaehler/u_pb_gasbeschaffenheit.h"

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_texte.h"

#include "framework/data.h"
#include "framework/ulisten.h"
#include "framework/uparamitem.h"

namespace gaszaehler {

namespace {

using enum fw::TZeilenArt;
using E = TGaszaehlerEdition;

constexpr const char* kDruck[] = {"Datentyp=3", "Groesse=1000"};
constexpr const char* kTemperatur[] = {"Datentyp=3", "Einheit=3"};
constexpr const char* kBrennwert[] = {"Datentyp=3", "Einheit=6"};
// The values skip 2; KZahlTypGeaendert acts on these three and on no others.
constexpr fw::TWertZeile kKZahl[] = {{0, 83}, {1, 58}, {3, 59}};

// Rows with Nur exist only in editions that have the named feature. .IMP_HON starts hidden because
// .HON takes its place until .HON_LEBEND is "1".
constexpr TZeile kZeilen[] = {
    {".BEZEICHNUNG", Param, 7, "Bezeichnung"},
    {.Name = ".IMP_DRUCK", .Art = Import, .Bezeichnung = 55, .Item = "ImpDruck", .Kriterien = kDruck},
    {.Name = ".DRUCK_OFFSET", .Art = Einheit, .Bezeichnung = 94, .Item = "DruckOffset", .Nur = &E::DruckOffset},
    {.Name = ".IMP_TEMP", .Art = Import, .Bezeichnung = 56, .Item = "ImpTemp", .Kriterien = kTemperatur},
    {.Name = ".KZAHL_TYP", .Art = Aufzaehl, .Bezeichnung = 57, .Item = "KTyp", .Werte = kKZahl},
    {".KZAHL_KONST", Param, 60, "KKonst"},
    {.Name = ".HON_LEBEND", .Art = JaNein, .Bezeichnung = 98, .Item = "HonLebend", .Nur = &E::HonLebend},
    {.Name = ".IMP_HON", .Art = Import, .Bezeichnung = 97, .Item = "ImpHon", .Sichtbar = false,
     .Kriterien = kBrennwert, .Nur = &E::HonLebend},
    {.Name = ".HON", .Art = Einheit, .Bezeichnung = 61, .Item = "Hon", .Einheit = 6},
    {.Name = ".RHON", .Art = Einheit, .Bezeichnung = 62, .Item = "Rhon", .Einheit = 5},
    {.Name = ".CO2", .Art = Einheit, .Bezeichnung = 63, .Item = "CO2", .Einheit = 8},
};

// Name and Format use the same string here, so the caption keeps its wording whether it is filled
// with the number or with .BEZEICHNUNG. The two factor exports depend on the same feature as
// .HON_LEBEND.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpGruppe", .Name = 64, .Datentyp = 7, .Kriterien = "Art=13", .Format = 64,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "Exp_k", .Name = 95, .Datentyp = 3, .Kriterien = "Einheit=0", .Format = 95,
     .Namensparameter = ".BEZEICHNUNG", .Nur = &E::HonLebend},
    {.Item = "Exp_Z", .Name = 96, .Datentyp = 3, .Kriterien = "Einheit=0", .Format = 96,
     .Namensparameter = ".BEZEICHNUNG", .Nur = &E::HonLebend},
};

} // namespace

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(int n, const TGaszaehlerEdition& Edition)
    : TPB_Eintrag(TArt::Gasbeschaffenheit, n) {
    // The lookups below find nothing until the rows are built.
    Bauen(Edition, kZeilen, kExporte);
    const fw::TEintraege& e = Eintraege;
    ImpDruck = static_cast<fw::TImportParameter*>(e.P(".IMP_DRUCK"));
    ImpDruck->OnInhaltGesetzt = [this](const std::string& text) { DruckEinheitUebernehmen(text); };
    DruckOffset = e.Einheit(".DRUCK_OFFSET");
    ImpTemp = static_cast<fw::TImportParameter*>(e.P(".IMP_TEMP"));
    KZahlTyp = e.Aufzaehl(".KZAHL_TYP");
    KZahlTyp->OnInhaltGesetzt = [this](const std::string&) { KZahlTypGeaendert(); };
    KZahlKonst = e.P(".KZAHL_KONST");
    HonLebend = static_cast<fw::TJaNeinParameter*>(e.P(".HON_LEBEND"));
    // This row is missing in some editions, so the pointer is tested before a hook is set; the
    // other two hooked rows have no such condition.
    if (HonLebend) HonLebend->OnInhaltGesetzt = [this](const std::string&) { HonLebendGeaendert(); };
    ImpHon = static_cast<fw::TImportParameter*>(e.P(".IMP_HON"));
    Hon = e.Einheit(".HON");
    Rhon = e.Einheit(".RHON");
    CO2 = e.Einheit(".CO2");

    ExpGruppe = e.Export("ExpGruppe");
    Exp_k = e.Export("Exp_k");
    Exp_Z = e.Export("Exp_Z");
}

// Method "1" shows the constant and hides .CO2, "3" does the reverse, and both show pressure,
// offset and temperature. Method "0" hides all five. Other contents leave the visibility as it
// was.
void TPB_Gasbeschaffenheit::KZahlTypGeaendert() {
    const std::string typ = KZahlTyp->GetInhalt();
    if (typ != "0" && typ != "1" && typ != "3") return;
    KZahlKonst->SetSichtbar(typ == "1");
    CO2->SetSichtbar(typ == "3");
    // The casts give the list one common type. The test is for the pressure offset, which can be
    // null.
    for (fw::TBasisParam* p : {static_cast<fw::TBasisParam*>(ImpDruck), static_cast<fw::TBasisParam*>(DruckOffset),
                               static_cast<fw::TBasisParam*>(ImpTemp)})
        if (p) p->SetSichtbar(typ != "0");
}

void TPB_Gasbeschaffenheit::HonLebendGeaendert() {
    if (!HonLebend) return;
    const bool lebend = HonLebend->GetInhalt() == "1";
    // No test is needed here: .IMP_HON hangs on the same edition feature as .HON_LEBEND, so both
    // exist or neither does.
    ImpHon->SetSichtbar(lebend);
    Hon->SetSichtbar(!lebend);
}

// The unit is the number after the last dot. In "0.0.12" that dot is at position 4, counted from
// 1, so substr(4) yields "12". Without a dot or a readable number the offset keeps its unit.
void TPB_Gasbeschaffenheit::DruckEinheitUebernehmen(const std::string& Inhalt) {
    if (!DruckOffset) return;
    const int punkt = fw::LetzteZeichenPosition('.', Inhalt);
    if (punkt == 0) return;
    std::int32_t einheit = 0;
    if (!fw::TextZuInteger(Inhalt.substr(static_cast<std::size_t>(punkt)), einheit)) return;
    DruckOffset->SetEinheit(einheit);
}

void TPB_Gasbeschaffenheit::Aktualisieren() {
    TPB_Eintrag::Aktualisieren();
    // Applies the rules to the contents as they stand now, whether or not a hook has run for them.
    KZahlTypGeaendert();
    DruckEinheitUebernehmen(ImpDruck->GetInhalt());
    HonLebendGeaendert();
    const fw::TDaten& d = fw::Daten();
    // The first argument is the unit to be replaced: .HON is created with 6 and .RHON with 5. The
    // qualified calls go straight to the base version.
    TPB_Eintrag::ChangeEinheit(7, d.AktuelleEnergieEinheit);
    TPB_Eintrag::ChangeEinheit(6, d.AktuelleBrennwertEinheit);
    TPB_Eintrag::ChangeEinheit(14, d.AktuelleLeistungsEinheit);
    TPB_Eintrag::ChangeEinheit(5, d.AktuelleDichteEinheit);
}

} // namespace gaszaehler
