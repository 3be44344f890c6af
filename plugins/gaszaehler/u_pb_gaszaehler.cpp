#include "plugins/gaszaehler/u_pb_gaszaehler.h"

#include "plugins/gaszaehler/u_texte.h"

#include "framework/data.h"

namespace gaszaehler {

TPB_Gaszaehler::TPB_Gaszaehler(int n) : TPB_Zaehler(TArt::Gaszaehler, n) {
    const auto sichtbarkeit = [this](const std::string&) { SichtbarkeitAnpassen(); };
    Bezeichnung_ = NeuEdit(".BEZEICHNUNG", Text(7), "Bezeichnung");

    NeuEinheitentyp(73);
    Einheitentyp->OnSetInhalt = [this](const std::string& text, bool& abgelehnt) {
        Einheitentyp->UngueltigPruefen(text, abgelehnt);
        // The links go only for a kind the item will really take.
        if (!abgelehnt) EinheitentypPruefen(Einheitentyp->InhaltNachSetzen(text));
    };

    ImpVk = Neu<fw::TImportParameter>(".IMP_VK", Text(33), "Vk");
    ImpNk = Neu<fw::TImportParameter>(".IMP_NK", Text(34), "Nk");
    ImpQ = Neu<fw::TImportParameter>(".IMP_Q", Text(38), "Q");
    KriterienSetzen(*ImpVk, {"Datentyp=1", "Einheit=9"});
    KriterienSetzen(*ImpNk, {"Datentyp=1", "Einheit=9"});
    KriterienSetzen(*ImpQ, {"Datentyp=3", "Einheit=4"});
    ImpVk->OnInhaltGesetzt = sichtbarkeit;
    ImpNk->OnInhaltGesetzt = sichtbarkeit;
    ImpGestoert = Neu<fw::TImportParameter>(".IMP_GESTOERT", Text(39), "Gestoert");
    KriterienSetzen(*ImpGestoert, {"Datentyp=4"});

    TypUmwertung = Neu<fw::TAufzaehlParameter>(".TYP_UMWERTUNG", Text(40), "TypUmwertung");
    for (int i = 0; i <= 3; ++i) TypUmwertung->WertHinzufuegen(std::to_string(i) + "=" + Text(41 + i));
    TypUmwertung->OnInhaltGesetzt = [this](const std::string&) { ZielgroesseGeaendert(); };
    ImpGasbeschaffenheit = Neu<fw::TImportParameter>(".IMP_GASBESCHAFFENHEIT", Text(65), "ImpGasbeschaffenheit");
    KriterienSetzen(*ImpGasbeschaffenheit, {"Datentyp=7", "Art=13"});

    MaxTime = Neu<fw::TEinheitParameter>(".MAXTIME", Text(35), "MaxTime", 30, fw::BearbeitungEdit);
    MaxTime->OnInhaltGesetzt = sichtbarkeit;
    Qmax = Neu<fw::TEinheitParameter>(".QMAX", Text(36), "Qmax", 4, fw::BearbeitungEdit);
    Stellen = Neu<fw::TAufzaehlParameter>(".STELLEN", Text(32), "Stellen");
    StellenWerte(*Stellen);
    Zaehlerbildung = Neu<fw::TAufzaehlParameter>(".ZAEHLER_BILDUNG", Text(45), "Zaehlerbildung");
    Zaehlerbildung->WertHinzufuegen("0=" + Text(46));
    Zaehlerbildung->WertHinzufuegen("1=" + Text(47));
    Interpolieren = Neu<fw::TJaNeinParameter>(".INTERPOLIEREN", Text(48), "Interpolieren");
    DSfGTyp = Neu<fw::TAufzaehlParameter>(".DSFG_TYP", Text(86), "DSfGTyp");
    DSfGTypWerte(*DSfGTyp);
    DSfGTyp->OnInhaltGesetzt = sichtbarkeit;
    DSfGRepraesentation = NeuEdit(".DSFG_REPRAESENTATION", Text(72), "DSfGRepraesentation");
    DSfGRepraesentation->SetSichtbar(false);
    for (const auto& p : Parameter) Kinder.push_back(p.get());

    const std::string nummer = std::to_string(n);
    ExpGruppe = NeuExport("ExpGruppe", TextFormatiert(37, {nummer}), Text(37), {{"Datentyp", 7}, {"Art", 12}});
    ExpZaehlerOrig = NeuExport("ExpZaehlerOrig", TextFormatiert(68, {n}), Text(26), {{"Datentyp", 1}, {"Einheit", 9}});
    ExpZaehlerKont = NeuExport("ExpZaehlerKont", TextFormatiert(69, {n}), Text(27), {{"Datentyp", 1}, {"Einheit", 9}});
    ExpDurchfluss = NeuExport("ExpDurchfluss", TextFormatiert(70, {n}), Text(28), {{"Datentyp", 3}, {"Einheit", 4}});
    ExpGestoert = NeuExport("ExpGestoert", TextFormatiert(71, {n}), Text(67), {{"Datentyp", 4}});
}

void TPB_Gaszaehler::Aktualisieren() {
    TPB_Zaehler::Aktualisieren();
    EinheitenAnpassen();
    SichtbarkeitAnpassen();
}

void TPB_Gaszaehler::EinheitentypPruefen(const std::string& Neu) {
    if (Neu == Einheitentyp->GetInhalt()) return;
    // Unlinked, the inputs expect the units of the new type (none outside 0 to 3).
    int zaehler = 0, fluss = 0;
    EingangsEinheiten(Neu, zaehler, fluss);
    ImpQ->SetInhalt("0.0." + std::to_string(fluss));
    ImpVk->SetInhalt("0.0." + std::to_string(zaehler));
    ImpNk->SetInhalt("0.0." + std::to_string(zaehler));
}

void TPB_Gaszaehler::EinheitenAnpassen() {
    int zaehler = 0, fluss = 0;
    if (EingangsEinheiten(Einheitentyp->GetInhalt(), zaehler, fluss)) {
        const std::string z = "Einheit=" + std::to_string(zaehler);
        KriterienSetzen(*ImpVk, {"Datentyp=1", z});
        KriterienSetzen(*ImpNk, {"Datentyp=1", z});
        KriterienSetzen(*ImpQ, {"Datentyp=3", "Einheit=" + std::to_string(fluss)});

        const std::string ziel = TypUmwertung->GetInhalt();
        int zielZaehler = zaehler, zielFluss = fluss;
        bool zielBekannt = ziel == "0" || ziel == "1";
        if (ziel == "2") {
            zielZaehler = fw::Daten().AktuelleEnergieEinheit;
            zielFluss = fw::Daten().AktuelleLeistungsEinheit;
            zielBekannt = true;
        } else if (ziel == "3") {
            zielZaehler = 37;
            zielFluss = 38;
            zielBekannt = true;
        }
        if (zielBekannt) {
            ExportEinheitSetzen(*ExpDurchfluss, zielFluss);
            ExportEinheitSetzen(*ExpZaehlerOrig, zielZaehler);
            ExportEinheitSetzen(*ExpZaehlerKont, zielZaehler);
        }
        Qmax->SetEinheit(fluss);
    }
    StrukturGeaendertSetzen(*this);
}

void TPB_Gaszaehler::SichtbarkeitAnpassen() {
    const bool verknuepft = Verknuepft(ImpVk) || Verknuepft(ImpNk);
    const std::string ziel = TypUmwertung->GetInhalt();
    ImpGasbeschaffenheit->SetSichtbar(ziel != "0");
    Zaehlerbildung->SetSichtbar(ziel == "0" && verknuepft);
    Qmax->SetSichtbar(verknuepft);
    Interpolieren->SetSichtbar(verknuepft && MaxTime->GetInhalt() != "0");
    DSfGRepraesentation->SetSichtbar(DSfGTyp->GetInhalt() != "0");
}

void TPB_Gaszaehler::ZielgroesseGeaendert() {
    EinheitenAnpassen();
    SichtbarkeitAnpassen();
}

} // namespace gaszaehler
