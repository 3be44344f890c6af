#include "plugins/gaszaehler/u_pb_gasbeschaffenheit.h"

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_texte.h"

#include "framework/data.h"
#include "framework/ulisten.h"
#include "framework/uparamitem.h"

namespace gaszaehler {

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(int n, const TGaszaehlerEdition& e)
    : TPB_Eintrag(TArt::Gasbeschaffenheit, n) {
    Bezeichnung_ = NeuEdit(".BEZEICHNUNG", Text(7), "Bezeichnung");
    ImpDruck = Neu<fw::TImportParameter>(".IMP_DRUCK", Text(55), "ImpDruck");
    KriterienSetzen(*ImpDruck, {"Datentyp=3", "Groesse=1000"});
    ImpDruck->OnInhaltGesetzt = [this](const std::string& text) { DruckEinheitUebernehmen(text); };
    if (e.DruckOffset)
        DruckOffset = Neu<fw::TEinheitParameter>(".DRUCK_OFFSET", Text(94), "DruckOffset", 0, fw::BearbeitungEdit);
    ImpTemp = Neu<fw::TImportParameter>(".IMP_TEMP", Text(56), "ImpTemp");
    KriterienSetzen(*ImpTemp, {"Datentyp=3", "Einheit=3"});
    KZahlTyp = Neu<fw::TAufzaehlParameter>(".KZAHL_TYP", Text(57), "KTyp");
    KZahlTyp->WertHinzufuegen("0=" + Text(83));
    KZahlTyp->WertHinzufuegen("1=" + Text(58));
    KZahlTyp->WertHinzufuegen("3=" + Text(59));
    KZahlTyp->OnInhaltGesetzt = [this](const std::string&) { KZahlTypGeaendert(); };
    KZahlKonst = NeuEdit(".KZAHL_KONST", Text(60), "KKonst");
    if (e.HonLebend) {
        HonLebend = Neu<fw::TJaNeinParameter>(".HON_LEBEND", Text(98), "HonLebend");
        HonLebend->OnInhaltGesetzt = [this](const std::string&) { HonLebendGeaendert(); };
        ImpHon = Neu<fw::TImportParameter>(".IMP_HON", Text(97), "ImpHon");
        KriterienSetzen(*ImpHon, {"Datentyp=3", "Einheit=6"});
        ImpHon->SetSichtbar(false);
    }
    Hon = Neu<fw::TEinheitParameter>(".HON", Text(61), "Hon", 6, fw::BearbeitungEdit);
    Rhon = Neu<fw::TEinheitParameter>(".RHON", Text(62), "Rhon", 5, fw::BearbeitungEdit);
    CO2 = Neu<fw::TEinheitParameter>(".CO2", Text(63), "CO2", 8, fw::BearbeitungEdit);
    for (const auto& p : Parameter) Kinder.push_back(p.get());

    const std::string nummer = std::to_string(n);
    ExpGruppe = NeuExport("ExpGruppe", TextFormatiert(64, {nummer}), Text(64), {{"Datentyp", 7}, {"Art", 13}});
    if (e.HonLebend) {
        Exp_k = NeuExport("Exp_k", TextFormatiert(95, {nummer}), Text(95), {{"Datentyp", 3}, {"Einheit", 0}});
        Exp_Z = NeuExport("Exp_Z", TextFormatiert(96, {nummer}), Text(96), {{"Datentyp", 3}, {"Einheit", 0}});
    }
}

void TPB_Gasbeschaffenheit::KZahlTypGeaendert() {
    const std::string typ = KZahlTyp->GetInhalt();
    if (typ != "0" && typ != "1" && typ != "3") return;
    KZahlKonst->SetSichtbar(typ == "1");
    CO2->SetSichtbar(typ == "3");
    for (fw::TBasisParam* p : {static_cast<fw::TBasisParam*>(ImpDruck), static_cast<fw::TBasisParam*>(DruckOffset),
                               static_cast<fw::TBasisParam*>(ImpTemp)})
        if (p) p->SetSichtbar(typ != "0");
}

void TPB_Gasbeschaffenheit::HonLebendGeaendert() {
    if (!HonLebend) return;
    const bool lebend = HonLebend->GetInhalt() == "1";
    ImpHon->SetSichtbar(lebend);
    Hon->SetSichtbar(!lebend);
}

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
    KZahlTypGeaendert();
    DruckEinheitUebernehmen(ImpDruck->GetInhalt());
    HonLebendGeaendert();
    const fw::TDaten& d = fw::Daten();
    TPB_Eintrag::ChangeEinheit(7, d.AktuelleEnergieEinheit);
    TPB_Eintrag::ChangeEinheit(6, d.AktuelleBrennwertEinheit);
    TPB_Eintrag::ChangeEinheit(14, d.AktuelleLeistungsEinheit);
    TPB_Eintrag::ChangeEinheit(5, d.AktuelleDichteEinheit);
}

} // namespace gaszaehler
