/*
 * Builds an export value's block in layers: the shared base takes the kind's page and register
 * type rows, TPB_ExpBasis adds the source link, and the kinds add rows of their own. The kind's
 * index, 0 to 3, picks the entry in each table here, so all the tables keep one order. Setting the
 * source link runs QuelleGeaendert, which stores the answer of RegisterPruefen in Gueltig; a
 * measured value converts its clip bounds to the source's unit before that.
 */
#include "plugins/linkmod/u_pb_expbasis.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "framework/uimportpara.h"
#include "framework/ustrings.h"
#include "framework/uparaaufzaehl.h"

namespace linkmod {
namespace {

using enum fw::TZeilenArt;
using L = TLinkEdition;

// Export values are edited in their dialog only.
constexpr auto kZeilen = WertZeilen(fw::BearbeitungKeine);
constexpr TWertSeite kSeite[] = {
    {"EXP_MELDUNG", "ExportMeldung ", 70, 117, 5, kZeilen},
    {"EXP_DWORDINT", "ExportDWordInt ", 73, 118, 5, kZeilen},
    {"EXP_MESSWERT", "ExportMesswert ", 83, 119, 5, kZeilen},
    {"EXP_ZAEHLER", "ExportZaehler ", 84, 120, 5, kZeilen},
};
constexpr TRegistertypZeilen kTypen = RegistertypZeilen(fw::BearbeitungKeine, RegistertypenExportZaehler);

// The source link takes a data point of the kind's type.
constexpr const char* kQuellKriterien[WertartAnzahl][1] = {{"Datentyp=4"}, {"Datentyp=5"}, {"Datentyp=3"}, {"Datentyp=1"}};
// The kinds' rows differ only in their criteria; art is the index into kQuellKriterien, so
// kQuelle[2], the measured value, asks for Datentyp=3.
#define LINKMOD_QUELLE(art) \
    {{.Name = "ImpWert", .Art = Import, .Bezeichnung = 71, .Item = "ImpWert", .Kriterien = kQuellKriterien[art]}}
constexpr TLinkZeile kQuelle[WertartAnzahl][1] = {LINKMOD_QUELLE(0), LINKMOD_QUELLE(1), LINKMOD_QUELLE(2), LINKMOD_QUELLE(3)};
#undef LINKMOD_QUELLE
constexpr TLinkZeile kMeldung[] = {{.Name = ".BITPOSITION", .Art = Param, .Bezeichnung = 72, .Item = "Bitposition"}};
constexpr TLinkZeile kMesswert[] = {
    {.Name = ".SKALIERUNG", .Art = Param, .Bezeichnung = 80, .Item = "Skalierung"},
    {.Name = ".SKAL_BASIS", .Art = Param, .Bezeichnung = 79, .Item = "SkalBasis"},
};
// The counter scales down by 1.000.000.000 too where the edition has it.
constexpr fw::TWertZeile kSkalierungenMilliarde[] = {{-9, 262}, {-4, 150}, {-3, 151}, {-2, 152}, {-1, 153},
                                                     {0, 154},  {1, 155},  {2, 156},  {3, 157},  {4, 158}};
// Both rows have the same name and item. One flag stands in Nur of the first and in Ohne of the
// second, so an edition gets exactly one of them, with or without the step -9.
constexpr TLinkZeile kZaehler[] = {
    {.Name = ".EXP_SHIFT", .Art = Aufzaehl, .Bezeichnung = 85, .Item = "ExpShift", .Werte = kSkalierungenMilliarde,
     .Nur = &L::ExpShiftMilliarde},
    {.Name = ".EXP_SHIFT", .Art = Aufzaehl, .Bezeichnung = 85, .Item = "ExpShift", .Werte = SkalierungsWerte,
     .Ohne = &L::ExpShiftMilliarde},
};

} // namespace

TPB_ExpBasis::TPB_ExpBasis(TPB_Werte& Liste, int Nummer_, int Wertart_, std::span<const TLinkZeile> Typ_)
    : TPB_WertBasis(Liste, Nummer_, Wertart_, kSeite[Wertart_], Typ_) {
    bauen(edition_, kQuelle[Wertart_]);
    // The row is looked up by name, so it has to be built first, and it must stay of the kind
    // Import: the pointer is used at once.
    ImpWert = dynamic_cast<fw::TImportParameter*>(Eintraege.P("ImpWert"));
    // The call is virtual, so a measured value reaches its own QuelleGeaendert with the conversion
    // of the bounds.
    ImpWert->OnInhaltGesetzt = [this](const std::string&) { QuelleGeaendert(); };
}

bool TPB_ExpBasis::RegisterPruefen() {
    // Register type 0 or a missing source link fails the value before the base check is asked.
    if (Typ->GetInhalt() == "0" || !ImpWert->IstVerknuepft()) return false;
    return TPB_WertBasis::RegisterPruefen();
}

void TPB_ExpBasis::QuelleGeaendert() { Gueltig = RegisterPruefen(); }

bool TPB_ExpBasis::alteRegel() const { return Kanal().ExportPruefen(*this); }

TPB_ExpMeldung::TPB_ExpMeldung(TPB_Werte& Liste, int Nummer_) : TPB_ExpBasis(Liste, Nummer_, 0, kTypen.Bits) {
    bauen(edition_, kMeldung);
    Bitposition = Eintraege.P(".BITPOSITION");
}

bool TPB_ExpMeldung::RegisterPruefen() {
    // The answer is kept instead of returned at once, so that the maximum below follows the type
    // even when the check fails.
    const bool ok = TPB_ExpBasis::RegisterPruefen();
    // The older layout keeps the record's maximum 31.
    if (edition_.AlteWerte) return ok;
    // Type 2 allows bit positions up to 31, any other type, 0 included, up to 15.
    Bitposition->SetMax(Typ->GetInhalt() == "2" ? 31 : 15);
    return ok;
}

TPB_ExpDWordInt::TPB_ExpDWordInt(TPB_Werte& Liste, int Nummer_) : TPB_ExpBasis(Liste, Nummer_, 1, kTypen.Bits) {}

TPB_ExpMesswert::TPB_ExpMesswert(TPB_Werte& Liste, int Nummer_)
    : TPB_ExpBasis(Liste, Nummer_, 2, kTypen.Messwert) {
    bauen(edition_, kMesswert);
    grenzenAnlegen();
}

void TPB_ExpMesswert::QuelleGeaendert() {
    const std::string link = ImpWert->GetInhalt();
    const std::size_t punkt = link.rfind('.');
    std::int32_t einheit = 0;
    // The unit code is what follows the last dot: a link ending in ".12" gives 12. Without a dot,
    // or with no number after it, the bounds stay as they are.
    if (punkt != std::string::npos && fw::TextZuInteger(link.substr(punkt + 1), einheit)) grenzenUmrechnen(einheit);
    TPB_ExpBasis::QuelleGeaendert();
}

void TPB_ExpMesswert::Aktualisieren() {
    TPB_ExpBasis::Aktualisieren();
    // A refresh runs the source action too, so bounds and Gueltig follow the link even when nobody
    // has set it anew.
    QuelleGeaendert();
}

TPB_ExpZaehler::TPB_ExpZaehler(TPB_Werte& Liste, int Nummer_)
    : TPB_ExpBasis(Liste, Nummer_, 3, kTypen.Zaehler) {
    bauen(edition_, kZaehler);
}

TPB_Exporte::TPB_Exporte(TPB_Kanal& Kanal_) : TPB_Werte(Kanal_, BedeutungExport, 105, 106) {}

std::unique_ptr<TPB_WertBasis> TPB_Exporte::BlockErzeugen(int Nummer, int Wertart) {
    return BlockNachArt<TPB_ExpMeldung, TPB_ExpDWordInt, TPB_ExpMesswert, TPB_ExpZaehler>(*this, Nummer, Wertart);
}

} // namespace linkmod
