/*
 * Builds an import value's block: to the rows of TPB_WertBasis it adds a link to an import group
 * and one export, through which other modules get the value, and then the rows of the kind. For
 * measured values and counters the unit row drives the export: setting it binds the export again
 * where needed and passes the unit on if it differs. A measured value also converts its clip
 * bounds then. The base constructor makes the export before a kind sets its unit handler, which
 * relies on it.
 */
#include "plugins/linkmod/u_pb_impbasis.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "framework/ueinheiten.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/uparamitem.h"
#include "framework/ustrings.h"
#include "framework/uparaaufzaehl.h"

namespace linkmod {
namespace {

using enum fw::TZeilenArt;

// Import values keep their rows editable behind the display line.
constexpr auto kZeilen = WertZeilen(fw::BearbeitungEdit);
// Indexed by the kind, like kExporte: the order is that of the numbers 0 to 3 which the four
// constructors pass.
constexpr TWertSeite kSeite[] = {
    {"IMP_MELDUNG", "ImportMeldung ", 88, 121, 6, kZeilen},
    {"IMP_DWORDINT", "ImportDWordInt ", 90, 123, 6, kZeilen},
    {"IMP_MESSWERT", "ImportMesswert ", 91, 122, 6, kZeilen},
    {"IMP_ZAEHLER", "ImportZaehler ", 92, 124, 6, kZeilen},
};
constexpr TRegistertypZeilen kTypen = RegistertypZeilen(fw::BearbeitungListe, RegistertypenImportZaehler);

// These match the export of TPB_ImpGruppe, which carries Datentyp 7 and Art=2; a change on one
// side needs the same on the other, or the link no longer finds the groups.
constexpr const char* kGruppenKriterien[] = {"Datentyp=7", "Art=2"};
constexpr TLinkZeile kGruppe[] = {
    {.Name = "ImpGruppe", .Art = Import, .Bezeichnung = 86, .Item = "ImpGruppe", .Kriterien = kGruppenKriterien}};
// The value offered, by kind, named by the designation.
constexpr TLinkExportZeile kExporte[WertartAnzahl][1] = {
    {{.Item = "ExpWert", .Name = 87, .Datentyp = WertDatentyp[0]}},
    {{.Item = "ExpWert", .Name = 87, .Datentyp = WertDatentyp[1]}},
    {{.Item = "ExpWert", .Name = 87, .Datentyp = WertDatentyp[2]}},
    {{.Item = "ExpWert", .Name = 87, .Datentyp = WertDatentyp[3], .Kriterien = "Komm=2"}},
};
constexpr TLinkZeile kMeldung[] = {{.Name = ".MASKE", .Art = Param, .Bezeichnung = 89, .Item = "Maske"}};
// The unit row is bound to an attribute of ExpWert, the same item the export is built on, not to
// an item of its own.
constexpr TLinkZeile kMesswert[] = {
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 165, .Item = "ExpWert", .Attribut = "Einheit",
     .Einheiten = true},
    {.Name = ".SKALIERUNG", .Art = Param, .Bezeichnung = 80, .Item = "Skalierung"},
    {.Name = ".SKAL_BASIS", .Art = Param, .Bezeichnung = 79, .Item = "SkalBasis"},
};
constexpr TLinkZeile kZaehler[] = {
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 125, .Item = "ExpWert", .Attribut = "Einheit",
     .Einheiten = true},
    {.Name = ".EXP_SHIFT", .Art = Aufzaehl, .Bezeichnung = 85, .Item = "ExpShift", .Werte = SkalierungsWerte},
};

} // namespace

TPB_ImpBasis::TPB_ImpBasis(TPB_Werte& Liste, int Nummer_, int Wertart_, std::span<const TLinkZeile> Typ_)
    : TPB_WertBasis(Liste, Nummer_, Wertart_, kSeite[Wertart_], Typ_) {
    bauen(edition_, kGruppe);
    Gruppe = dynamic_cast<fw::TImportParameter*>(Eintraege.P("ImpGruppe"));
    // The module's own groups are offered to all its values.
    if (!edition_.ModulListen) Gruppe->MoeglicheInhalte.push_back("ImportGruppe=" + Liste.Kanal.Name);
    // The rule has to be in place before exporteBauen makes the export that takes its name from
    // the caption row.
    Eintraege.Exportregel = [this](const void*, int, fw::TExportwert& Wert) {
        Wert.SetBezeichnungsParameter(Bezeichnung_, "%s");
    };
    exporteBauen(edition_, kExporte[Wertart_]);
    Export = Eintraege.Export("ExpWert");
}

TPB_ImpBasis::~TPB_ImpBasis() = default;

bool TPB_ImpBasis::alteRegel() const { return Kanal().ImportPruefen(*this); }

void TPB_ImpBasis::exportBinden() {
    // Both conditions must hold to skip the binding: an item is there, and its unit text equals
    // the criterion. If only the item's attribute has changed, the texts differ and the export is
    // bound again.
    if (Export->Item && Export->Kriterien.GetWert("Einheit") == Export->Item->AttributText("Einheit")) return;
    Export->Aufloesen();
}

bool TPB_ImpBasis::GehoertZuGruppe(std::int32_t DPId) const {
    // Both ids are cut to 16 bits before the comparison, so a signed and an unsigned form of the
    // same id match: -1 equals 65535. TPB_ImpGruppe::GetExportDPId cuts its id in the same way.
    return static_cast<std::uint16_t>(Gruppe->GetExpDPId()) == static_cast<std::uint16_t>(DPId);
}

TPB_ImpMeldung::TPB_ImpMeldung(TPB_Werte& Liste, int Nummer_) : TPB_ImpBasis(Liste, Nummer_, 0, kTypen.Bits) {
    bauen(edition_, kMeldung);
    Maske = Eintraege.P(".MASKE");
}

bool TPB_ImpMeldung::RegisterPruefen() {
    const bool ok = TPB_ImpBasis::RegisterPruefen();
    // The older layout's check only answers; the mask keeps its maximum.
    if (edition_.AlteWerte) return ok;
    // Type 2 takes the full 32 bits; the wider range needs no change to the mask's content.
    if (Typ->GetInhalt() == "2") {
        Maske->SetMax(4294967295.0L);
        return ok;
    }
    // Read before SetMax, because the lower maximum can change the content; the comparison below
    // detects this.
    const std::string alt = Maske->GetInhalt();
    Maske->SetMax(65535);
    if (Maske->GetInhalt() != alt) {
        std::uint64_t wert = 0;
        try {
            wert = std::stoull(alt);
        } catch (...) {
        }
        // Keeps the low 16 bits of the old mask instead of what the limit made of it: 74565 (hex
        // 12345) becomes 9029 (hex 2345). If the old text could not be read as a number, wert is
        // still 0 and so is the mask.
        Maske->SetInhalt(std::to_string(wert & 0xFFFF));
    }
    return ok;
}

TPB_ImpDWordInt::TPB_ImpDWordInt(TPB_Werte& Liste, int Nummer_) : TPB_ImpBasis(Liste, Nummer_, 1, kTypen.Bits) {}

TPB_ImpMesswert::TPB_ImpMesswert(TPB_Werte& Liste, int Nummer_)
    : TPB_ImpBasis(Liste, Nummer_, 2, kTypen.Messwert) {
    bauen(edition_, kMesswert);
    Einheit = Eintraege.Aufzaehl(".EINHEIT");
    Einheit->OnInhaltGesetzt = [this](const std::string& t) { einheitGesetzt(t); };
    grenzenAnlegen();
}

void TPB_ImpMesswert::einheitGesetzt(const std::string& Inhalt) {
    // The row writes the unit to the item, while the export holds it among its criteria; binding
    // first makes the comparison below work on an export that knows its item.
    exportBinden();
    const int code = ZahlOder0(Inhalt);
    // Setting the unit marks the structure changed: only on a change, or every refresh would.
    if (Export->GetEinheit() != code) Export->SetEinheit(code);
    grenzenUmrechnen(code);
}

void TPB_ImpMesswert::Aktualisieren() {
    TPB_ImpBasis::Aktualisieren();
    // The present unit goes through the same path as a newly set one, so a refresh also brings the
    // export's unit and the clip bounds into line.
    einheitGesetzt(Einheit->GetInhalt());
}

void TPB_ImpMesswert::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_ImpBasis::ChangeEinheit(AlteEinheit, NeueEinheit);
    fw::EinheitenAuflisten(*Einheit);
}

TPB_ImpZaehler::TPB_ImpZaehler(TPB_Werte& Liste, int Nummer_)
    : TPB_ImpBasis(Liste, Nummer_, 3, kTypen.Zaehler) {
    bauen(edition_, kZaehler);
    Einheit = Eintraege.Aufzaehl(".EINHEIT");
    // Unlike the measured value, this class does not call its handler from a refresh of its own,
    // so it binds without the test in exportBinden. There are no clip bounds to convert here.
    Einheit->OnInhaltGesetzt = [this](const std::string& t) {
        Export->Aufloesen();
        if (Export->GetEinheit() != ZahlOder0(t)) Export->SetEinheit(ZahlOder0(t));
    };
}

void TPB_ImpZaehler::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_ImpBasis::ChangeEinheit(AlteEinheit, NeueEinheit);
    fw::EinheitenAuflisten(*Einheit);
}

TPB_Importe::TPB_Importe(TPB_Kanal& Kanal_) : TPB_Werte(Kanal_, BedeutungImport, 108, 107) {}

std::unique_ptr<TPB_WertBasis> TPB_Importe::BlockErzeugen(int Nummer, int Wertart) {
    // The types stand in the order of the kind numbers their constructors pass: 0, 1, 2, 3.
    return BlockNachArt<TPB_ImpMeldung, TPB_ImpDWordInt, TPB_ImpMesswert, TPB_ImpZaehler>(*this, Nummer, Wertart);
}

} // namespace linkmod
