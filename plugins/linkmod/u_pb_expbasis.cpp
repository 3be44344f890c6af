#include "plugins/linkmod/u_pb_expbasis.h"

#include "plugins/linkmod/edition.h"
#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "framework/uimportpara.h"
#include "framework/ustrings.h"
#include "framework/uparaaufzaehl.h"

namespace linkmod {
namespace {

constexpr TWertSeite kSeite[] = {
    {"EXP_MELDUNG", "ExportMeldung ", 70, 117, 5, fw::BearbeitungKeine},
    {"EXP_DWORDINT", "ExportDWordInt ", 73, 118, 5, fw::BearbeitungKeine},
    {"EXP_MESSWERT", "ExportMesswert ", 83, 119, 5, fw::BearbeitungKeine},
    {"EXP_ZAEHLER", "ExportZaehler ", 84, 120, 5, fw::BearbeitungKeine},
};

} // namespace

TPB_ExpBasis::TPB_ExpBasis(TPB_Werte& Liste, int Nummer_, int Wertart_,
                           std::initializer_list<std::pair<int, int>> Typen)
    : TPB_WertBasis(Liste, Nummer_, Wertart_, kSeite[Wertart_], Typen) {
    auto q = std::make_unique<fw::TImportParameter>("ImpWert", fw::LadeString(71), satzName(), "ImpWert", "Inhalt");
    q->MoeglicheInhalte = {std::string("Datentyp=") + WertDatentyp[Wertart_]};
    ImpWert = static_cast<fw::TImportParameter*>(neu(std::move(q)));
    ImpWert->OnInhaltGesetzt = [this](const std::string&) { QuelleGeaendert(); };
}

bool TPB_ExpBasis::RegisterPruefen() {
    if (Typ->GetInhalt() == "0" || !ImpWert->IstVerknuepft()) return false;
    return TPB_WertBasis::RegisterPruefen();
}

void TPB_ExpBasis::QuelleGeaendert() { Gueltig = RegisterPruefen(); }

bool TPB_ExpBasis::alteRegel() const { return Kanal().ExportPruefen(*this); }

TPB_ExpMeldung::TPB_ExpMeldung(TPB_Werte& Liste, int Nummer_) : TPB_ExpBasis(Liste, Nummer_, 0, {{1, 55}, {2, 57}}) {
    Bitposition = edit(".BITPOSITION", 72, "Bitposition", fw::BearbeitungEdit);
}

bool TPB_ExpMeldung::RegisterPruefen() {
    const bool ok = TPB_ExpBasis::RegisterPruefen();
    // The older layout keeps the record's maximum 31.
    if (edition_.AlteWerte) return ok;
    Bitposition->SetMax(Typ->GetInhalt() == "2" ? 31 : 15);
    return ok;
}

TPB_ExpDWordInt::TPB_ExpDWordInt(TPB_Werte& Liste, int Nummer_) : TPB_ExpBasis(Liste, Nummer_, 1, {{1, 55}, {2, 57}}) {}

TPB_ExpMesswert::TPB_ExpMesswert(TPB_Werte& Liste, int Nummer_)
    : TPB_ExpBasis(Liste, Nummer_, 2, {{1, 55}, {2, 57}, {3, 59}, {4, 60}, {8, 259}}) {
    edit(".SKALIERUNG", 80, "Skalierung", fw::BearbeitungEdit);
    edit(".SKAL_BASIS", 79, "SkalBasis", fw::BearbeitungEdit);
    grenzenAnlegen();
}

void TPB_ExpMesswert::QuelleGeaendert() {
    const std::string link = ImpWert->GetInhalt();
    const std::size_t punkt = link.rfind('.');
    std::int32_t einheit = 0;
    if (punkt != std::string::npos && fw::TextZuInteger(link.substr(punkt + 1), einheit)) grenzenUmrechnen(einheit);
    TPB_ExpBasis::QuelleGeaendert();
}

void TPB_ExpMesswert::Aktualisieren() {
    TPB_ExpBasis::Aktualisieren();
    QuelleGeaendert();
}

TPB_ExpZaehler::TPB_ExpZaehler(TPB_Werte& Liste, int Nummer_)
    : TPB_ExpBasis(Liste, Nummer_, 3, {{5, 61}, {6, 62}, {7, 63}, {2, 57}, {4, 60}}) {
    auto* shift = wahl(".EXP_SHIFT", 85, "ExpShift", "Inhalt");
    if (edition_.ExpShiftMilliarde) shift->WertHinzufuegen("-9=" + fw::LadeString(262));
    skalierungen(*shift);
}

TPB_Exporte::TPB_Exporte(TPB_Kanal& Kanal_) : TPB_Werte(Kanal_, BedeutungExport, 105, 106) {}

std::unique_ptr<TPB_WertBasis> TPB_Exporte::BlockErzeugen(int Nummer, int Wertart) {
    return BlockNachArt<TPB_ExpMeldung, TPB_ExpDWordInt, TPB_ExpMesswert, TPB_ExpZaehler>(*this, Nummer, Wertart);
}

} // namespace linkmod
