#include "plugins/gaszaehler/u_pb_summenzaehler.h"

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_texte.h"

#include <algorithm>

namespace gaszaehler {

TPB_Summenzaehler::TPB_Summenzaehler(int n, const TGaszaehlerEdition& e) : TPB_Zaehler(TArt::Summenzaehler, n) {
    Bezeichnung_ = NeuEdit(".BEZEICHNUNG", Text(7), "RefString");
    NeuEinheitentyp(20);
    Anhalten = Neu<fw::TJaNeinParameter>(".ANHALTEN", Text(92), "Anhalten");
    Stellen = Neu<fw::TAufzaehlParameter>(".STELLEN", Text(32), "Stellen");
    StellenWerte(*Stellen);
    for (int i = 1; i <= kMitglieder; ++i) {
        fw::TAufzaehlParameter* v = Neu<fw::TAufzaehlParameter>(".VORZEICHEN" + std::to_string(i),
                                                                TextFormatiert(21, {i}), "Vorzeichen" + std::to_string(i));
        v->WertHinzufuegen("0=+");
        v->WertHinzufuegen("1=-");
        Vorzeichen[static_cast<std::size_t>(i - 1)] = v;
    }
    for (int i = 1; i <= kMitglieder; ++i) {
        fw::TImportParameter* imp = Neu<fw::TImportParameter>(
            ".IMP_GASZAEHLER" + std::to_string(i), TextFormatiert(22, {i}), "ImpGaszaehler" + std::to_string(i));
        KriterienSetzen(*imp, {"Datentyp=7", "Art=12"});
        ImpGaszaehler[static_cast<std::size_t>(i - 1)] = imp;
    }
    DSfGRepraesentation = NeuEdit(".DSFG_REPRAESENTATION", Text(72), "DSfGRepraesentation");
    DSfGRepraesentation->HilfeKontext = 3;
    DSfGRepraesentation->SetSichtbar(false);
    DSfGTyp = Neu<fw::TAufzaehlParameter>(".DSFG_TYP", Text(86), "DSfGTyp");
    DSfGTypWerte(*DSfGTyp);
    DSfGTyp->OnInhaltGesetzt = [this](const std::string&) { DSfGTypGeaendert(); };
    if (e.ZaehlerAddieren)
        ZaehlerAddieren = Neu<fw::TJaNeinParameter>(".ZAEHLER_ADDIEREN", Text(93), "ZaehlerstaendeAddieren");

    Kinder = {Bezeichnung_, Einheitentyp, Anhalten, Stellen, DSfGTyp, DSfGRepraesentation};
    if (ZaehlerAddieren) Kinder.push_back(ZaehlerAddieren);
    for (std::size_t i = 0; i < kMitglieder; ++i) {
        Kinder.push_back(Vorzeichen[i]);
        Kinder.push_back(ImpGaszaehler[i]);
    }

    ExpZaehlerOrig = NeuExport("ExpZaehlerOrig", TextFormatiert(23, {n}), Text(26), {{"Datentyp", 1}, {"Einheit", 9}});
    ExpZaehlerKont = NeuExport("ExpZaehlerKont", TextFormatiert(24, {n}), Text(27), {{"Datentyp", 1}, {"Einheit", 9}});
    ExpDurchfluss = NeuExport("ExpDurchfluss", TextFormatiert(25, {n}), Text(28), {{"Datentyp", 3}, {"Einheit", 4}});
    ExpGestoert = NeuExport("ExpGestoert", TextFormatiert(66, {n}), Text(67), {{"Datentyp", 4}});
}

void TPB_Summenzaehler::Aktualisieren() {
    TPB_Zaehler::Aktualisieren();
    EinheitenAnpassen();
    DSfGTypGeaendert();
}

void TPB_Summenzaehler::EinheitenAnpassen() {
    int zaehler = 0, fluss = 0;
    if (EingangsEinheiten(Einheitentyp->GetInhalt(), zaehler, fluss)) {
        ExportEinheitSetzen(*ExpDurchfluss, fluss);
        ExportEinheitSetzen(*ExpZaehlerOrig, zaehler);
        ExportEinheitSetzen(*ExpZaehlerKont, zaehler);
    }
    StrukturGeaendertSetzen(*this);
}

void TPB_Summenzaehler::DSfGTypGeaendert() { DSfGRepraesentation->SetSichtbar(DSfGTyp->GetInhalt() != "0"); }

bool TPB_Summenzaehler::IstVorzeichenParameter(const fw::TBasisParam* p) const {
    return std::find(Vorzeichen.begin(), Vorzeichen.end(), p) != Vorzeichen.end();
}

bool TPB_Summenzaehler::IstZaehlerImport(const fw::TBasisParam* p) const {
    return std::find(ImpGaszaehler.begin(), ImpGaszaehler.end(), p) != ImpGaszaehler.end();
}

} // namespace gaszaehler
