#include "u_pb_allgemein.h"

#include "u_umw_betrieblich.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

using enum fw::TZeilenArt;
using E = TSupvEdition;

constexpr const char* const kMeldungDP[] = {"Datentyp=4"};
constexpr fw::TWertZeile kStdMeldung[] = {{0, 312}, {1, 313}};

constexpr TZeile kAllgemein[] = {
    {.Name = ".LED_ANSTEUERN", .Art = JaNein, .Bezeichnung = 241, .Item = "LED_ansteuern", .Hilfe = 4},
    {.Name = ".HALTEZEIT", .Art = Einheit, .Bezeichnung = 242, .Item = "Haltezeit", .Einheit = 30, .Hilfe = 7},
    {.Name = ".IMP_I_SCHALTER", .Art = Import, .Bezeichnung = 243, .Item = "Imp_I_Schalter", .Hilfe = 7,
     .Kriterien = kMeldungDP},
    {.Name = ".IMP_QUITTUNG", .Art = Import, .Bezeichnung = 244, .Item = "Imp_Quittung", .Hilfe = 7,
     .Kriterien = kMeldungDP},
    {.Name = ".IMP_MELDERQUITTUNG", .Art = Import, .Bezeichnung = 245, .Item = "Imp_MelderQuittung", .Hilfe = 7,
     .Kriterien = kMeldungDP},
    {.Name = ".ERWEITERTE_FUNKT", .Art = JaNein, .Bezeichnung = 295, .Item = "ErweiterteFunkt", .Hilfe = 4,
     .Sichtbar = false, .Nur = &E::AllgemeinMitErweitert},
    {.Name = ".ERWEITERTE_FUNKT", .Art = JaNein, .Bezeichnung = 295, .Item = "ErweiterteFunkt", .Hilfe = 4,
     .Sichtbar = false, .Ohne = &E::AllgemeinMitErweitert, .Zusatz = &kUngelistet},
    {.Name = ".STD_MELDUNGSVERARBEITUNG", .Art = Aufzaehl, .Bezeichnung = 311, .Item = "StandardMeldungsverarbeitung",
     .Hilfe = 7, .Werte = kStdMeldung, .Nur = &E::AllgemeinMitStdMeldung},
    {.Name = ".STD_MELDUNGSVERARBEITUNG", .Art = Aufzaehl, .Bezeichnung = 311, .Item = "StandardMeldungsverarbeitung",
     .Werte = kStdMeldung, .Ohne = &E::AllgemeinMitStdMeldung, .Zusatz = &kUngelistet},
    {.Name = ".SUMMENZAEHLER", .Art = JaNein, .Bezeichnung = 336, .Item = "Summenzaehler", .Hilfe = 7,
     .Sichtbar = false, .Nur = &E::AllgemeinMitSummenzaehler},
    {.Name = ".SUMMENZAEHLER", .Art = JaNein, .Bezeichnung = 336, .Item = "Summenzaehler", .Hilfe = 7,
     .Sichtbar = false, .Ohne = &E::AllgemeinMitSummenzaehler, .Zusatz = &kUngelistet},
};
constexpr TExportZeile kAllgemeinExporte[] = {
    {.Item = "Exp_Lebendkontakt", .Name = 246, .Datentyp = 4},
    {.Item = "Exp_Lebendkontakt_0", .Name = 406, .Datentyp = 4, .Nur = &E::AllgemeinMitDauerkontakt0},
    {.Item = "Exp_QuitAnforderung", .Name = 247, .Datentyp = 4},
    {.Item = "Exp_MelderEin", .Name = 248, .Datentyp = 4},
    {.Item = "Exp_Logbuch", .Name = 249, .Datentyp = 7, .Archiv = true},
};

// Never shown.
constexpr TZeile kDSfG[] = {
    {.Name = ".INSTANZ", .Art = Param, .Bezeichnung = 35, .Item = "InstanzRef", .Bearbeitung = fw::BearbeitungReferenz,
     .Sichtbar = false},
    {.Name = ".MUNICHTANFRAGEN", .Art = JaNein, .Bezeichnung = 284, .Item = "MUnichtAnfragen", .Sichtbar = false},
    {.Name = ".DSFG_NACH_IKV", .Art = JaNein, .Bezeichnung = 302, .Item = "DSfGNachInfoKV", .Sichtbar = false},
    {.Name = ".MIT_ZAEHLERSCHMIERUNG", .Art = JaNein, .Bezeichnung = 344, .Item = "MitZaehlerschmierung",
     .Sichtbar = false},
    {.Name = ".DSFG_NACH_IKV_BXK", .Art = JaNein, .Bezeichnung = 408, .Item = "DSfGNachInfoKV_BXK", .Sichtbar = false},
};

} // namespace

TPB_Allgemein::TPB_Allgemein(const TSupvEdition& Edition)
    : TSupvZeilenBlock("ALLGEMEIN", fw::LadeString(240), fw::BearbeitungKeine),
      LedAnsteuern(Zeile<fw::TJaNeinParameter>(bauen(Edition), ".LED_ANSTEUERN")),
      Haltezeit(Zeile<fw::TEinheitParameter>(Eintraege, ".HALTEZEIT")),
      ISchalter(Zeile<fw::TImportParameter>(Eintraege, ".IMP_I_SCHALTER")),
      Quittung(Zeile<fw::TImportParameter>(Eintraege, ".IMP_QUITTUNG")),
      MelderQuittung(Zeile<fw::TImportParameter>(Eintraege, ".IMP_MELDERQUITTUNG")),
      ErweiterteFunkt(Zeile<fw::TJaNeinParameter>(Eintraege, ".ERWEITERTE_FUNKT")),
      StdMeldungsverarbeitung(Zeile<fw::TAufzaehlParameter>(Eintraege, ".STD_MELDUNGSVERARBEITUNG")),
      Summenzaehler(Zeile<fw::TJaNeinParameter>(Eintraege, ".SUMMENZAEHLER")), Exporte(ExportListe(Eintraege)),
      mitErweitert_(Edition.AllgemeinMitErweitert), mitSummen_(Edition.Summenzaehler > 0) {
    SetRegisterseite(fw::LadeString(159));
    Summenzaehler.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->SummenzaehlerSetzen(t == "1");
    };
    ErweiterteFunkt.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->ErweiterteFunktionenSetzen(t == "1");
    };
}

fw::TEintraege& TPB_Allgemein::bauen(const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = "Allgemein"};
    ZeilenBauen(Edition, plan, kAllgemein);
    Eintraege.ExporteBauen(Edition, plan, std::span(kAllgemeinExporte));
    return Eintraege;
}

void TPB_Allgemein::Aktualisieren() {
    auto* m = Betrieblich(Modul());
    if (!m) return;
    if (mitErweitert_) m->ErweiterteFunktionenSetzen(ErweiterteFunkt.GetInhalt() == "1");
    if (mitSummen_) m->SummenzaehlerSetzen(Summenzaehler.GetInhalt() == "1");
}

TPB_DSfG::TPB_DSfG(const TSupvEdition& Edition)
    : fw::TZeilenBlock("DSFG_REFERENZEN", fw::LadeString(34), fw::BearbeitungKeine),
      Instanz(Zeile<fw::TParameter>(bauen(Edition), ".INSTANZ")),
      MUnichtAnfragen(Zeile<fw::TJaNeinParameter>(Eintraege, ".MUNICHTANFRAGEN")),
      DSfGNachIKV(Zeile<fw::TJaNeinParameter>(Eintraege, ".DSFG_NACH_IKV")),
      MitZaehlerschmierung(Zeile<fw::TJaNeinParameter>(Eintraege, ".MIT_ZAEHLERSCHMIERUNG")),
      DSfGNachIKVBXK(Zeile<fw::TJaNeinParameter>(Eintraege, ".DSFG_NACH_IKV_BXK")) {
    MUnichtAnfragen.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->UmwerterAbfrageSetzen(t == "0");
    };
    MitZaehlerschmierung.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->SchmierungSetzen(t == "1");
    };
}

fw::TEintraege& TPB_DSfG::bauen(const TSupvEdition& Edition) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "DSfG-Referenzen"}, std::span(kDSfG));
    return Eintraege;
}

void TPB_DSfG::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    auto* m = Betrieblich(Modul());
    if (!m) return;
    m->UmwerterAbfrageSetzen(MUnichtAnfragen.GetInhalt() == "0");
    m->SchmierungSetzen(MitZaehlerschmierung.GetInhalt() == "1");
}

} // namespace supvmod
