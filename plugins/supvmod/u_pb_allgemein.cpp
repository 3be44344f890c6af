/*
 * Sets up the general settings block and the DSfG reference block, and passes some of their
 * switches on to the module. Each constructor binds its parameters to section, item and key names,
 * sets visibility and installs change handlers. The edition decides which optional general
 * settings count as children. A switch reaches the module by two paths: its handler when the
 * content is set, and Aktualisieren, which pushes the stored content again. Both paths look the
 * module up afresh and do nothing if there is none.
 */
#include "u_pb_allgemein.h"

#include "u_umw_betrieblich.h"

#include "framework/ustrings.h"

namespace supvmod {

// The edition flags are copied in the initialiser list because the body already calls GetKinder,
// which reads them. Summenzaehler is a number in the edition, so 0 leaves the switch out and 1 or
// more lists it.
TPB_Allgemein::TPB_Allgemein(const TSupvEdition& Edition)
    : fw::TParameterBlock("ALLGEMEIN", fw::LadeString(240), fw::BearbeitungKeine),
      LedAnsteuern("ALLGEMEIN.LED_ANSTEUERN", fw::LadeString(241), "Allgemein", "LED_ansteuern", "Inhalt"),
      Haltezeit("ALLGEMEIN.HALTEZEIT", fw::LadeString(242), 30, fw::BearbeitungEdit, "Allgemein", "Haltezeit", "Inhalt"),
      ISchalter("ALLGEMEIN.IMP_I_SCHALTER", fw::LadeString(243), "Allgemein", "Imp_I_Schalter", "Inhalt"),
      Quittung("ALLGEMEIN.IMP_QUITTUNG", fw::LadeString(244), "Allgemein", "Imp_Quittung", "Inhalt"),
      MelderQuittung("ALLGEMEIN.IMP_MELDERQUITTUNG", fw::LadeString(245), "Allgemein", "Imp_MelderQuittung", "Inhalt"),
      ErweiterteFunkt("ALLGEMEIN.ERWEITERTE_FUNKT", fw::LadeString(295), "Allgemein", "ErweiterteFunkt", "Inhalt"),
      StdMeldungsverarbeitung("ALLGEMEIN.STD_MELDUNGSVERARBEITUNG", fw::LadeString(311), "Allgemein",
                              "StandardMeldungsverarbeitung", "Inhalt"),
      Summenzaehler("ALLGEMEIN.SUMMENZAEHLER", fw::LadeString(336), "Allgemein", "Summenzaehler", "Inhalt"),
      mitErweitert_(Edition.AllgemeinMitErweitert), mitStdMeldung_(Edition.AllgemeinMitStdMeldung),
      mitSummen_(Edition.Summenzaehler > 0) {
    SetRegisterseite(fw::LadeString(159));
    // GetKinder returns just the settings this edition lists, so the loop skips the others. The
    // two lines after it must stay after it, or LedAnsteuern and a listed ErweiterteFunkt would go
    // back to 7.
    for (auto* p : GetKinder()) p->HilfeKontext = 7;
    LedAnsteuern.HilfeKontext = 4;
    ErweiterteFunkt.HilfeKontext = 4;
    for (auto* i : {&ISchalter, &Quittung, &MelderQuittung}) i->MoeglicheInhalte = {"Datentyp=4"};
    struct TDP {
        const char* Item;
        int Text;
    };
    constexpr TDP kDPs[] = {{"Exp_Lebendkontakt", 246}, {"Exp_Lebendkontakt_0", 406}, {"Exp_QuitAnforderung", 247},
                            {"Exp_MelderEin", 248}, {"Exp_Logbuch", 249}};
    for (const auto& dp : kDPs) {
        const bool logbuch = std::string_view(dp.Item) == "Exp_Logbuch";
        // Text 406 marks the one optional export, Exp_Lebendkontakt_0; the other four are made in
        // every edition.
        if (dp.Text == 406 && !Edition.AllgemeinMitDauerkontakt0) continue;
        // The logbook export has data type 7 and the extra criterion Art=1, the contacts have type
        // 4.
        auto& e = ExportAnlegen(Exporte, fw::LadeString(dp.Text), "Allgemein", dp.Item, logbuch ? 7 : 4);
        if (logbuch) e.Kriterien.SetKriterium("Art", "1");
    }
    // Hiding does not remove a switch from GetKinder: where the edition has it, it stays a child
    // and still drives the module.
    ErweiterteFunkt.SetSichtbar(false);
    Summenzaehler.SetSichtbar(false);
    Summenzaehler.HilfeKontext = 7;
    // Only "1" switches the counters on; any other text, an empty one included, switches them off.
    Summenzaehler.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->SummenzaehlerSetzen(t == "1");
    };
    ErweiterteFunkt.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->ErweiterteFunktionenSetzen(t == "1");
    };
    StdMeldungsverarbeitung.WertHinzufuegen("0=" + fw::LadeString(312));
    StdMeldungsverarbeitung.WertHinzufuegen("1=" + fw::LadeString(313));
}

// The five fixed settings come first, then the optional ones in a fixed order.
fw::TParamListe TPB_Allgemein::GetKinder() {
    fw::TParamListe l{&LedAnsteuern, &Haltezeit, &ISchalter, &Quittung, &MelderQuittung};
    if (mitErweitert_) l.push_back(&ErweiterteFunkt);
    if (mitStdMeldung_) l.push_back(&StdMeldungsverarbeitung);
    if (mitSummen_) l.push_back(&Summenzaehler);
    return l;
}

// Brings the module in line with the stored contents without waiting for a handler. A switch the
// edition lacks is not pushed, so its content cannot change the module.
void TPB_Allgemein::Aktualisieren() {
    auto* m = Betrieblich(Modul());
    if (!m) return;
    if (mitErweitert_) m->ErweiterteFunktionenSetzen(ErweiterteFunkt.GetInhalt() == "1");
    if (mitSummen_) m->SummenzaehlerSetzen(Summenzaehler.GetInhalt() == "1");
}

TPB_DSfG::TPB_DSfG()
    : fw::TParameterBlock("DSFG_REFERENZEN", fw::LadeString(34), fw::BearbeitungKeine),
      Instanz("DSFG_REFERENZEN.INSTANZ", fw::LadeString(35), fw::BearbeitungReferenz, "DSfG-Referenzen",
              "InstanzRef", "Inhalt"),
      MUnichtAnfragen("DSFG_REFERENZEN.MUNICHTANFRAGEN", fw::LadeString(284), "DSfG-Referenzen", "MUnichtAnfragen", "Inhalt"),
      DSfGNachIKV("DSFG_REFERENZEN.DSFG_NACH_IKV", fw::LadeString(302), "DSfG-Referenzen", "DSfGNachInfoKV", "Inhalt"),
      MitZaehlerschmierung("DSFG_REFERENZEN.MIT_ZAEHLERSCHMIERUNG", fw::LadeString(344), "DSfG-Referenzen",
                           "MitZaehlerschmierung", "Inhalt"),
      DSfGNachIKVBXK("DSFG_REFERENZEN.DSFG_NACH_IKV_BXK", fw::LadeString(408), "DSfG-Referenzen",
                     "DSfGNachInfoKV_BXK", "Inhalt") {
    // All five stay children although none is shown.
    for (auto* p : GetKinder()) p->SetSichtbar(false);
    // The parameter is worded negatively, so the sense is turned round: "0" gives true and
    // switches the query on, "1" gives false. Aktualisieren must use the same rule.
    MUnichtAnfragen.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->UmwerterAbfrageSetzen(t == "0");
    };
    MitZaehlerschmierung.OnInhaltGesetzt = [this](const std::string& t) {
        if (auto* m = Betrieblich(Modul())) m->SchmierungSetzen(t == "1");
    };
}

fw::TParamListe TPB_DSfG::GetKinder() {
    return {&Instanz, &MUnichtAnfragen, &DSfGNachIKV, &MitZaehlerschmierung, &DSfGNachIKVBXK};
}

void TPB_DSfG::Aktualisieren() {
    // The base update runs first, so the contents read below are those it leaves behind.
    fw::TParameterBlock::Aktualisieren();
    auto* m = Betrieblich(Modul());
    if (!m) return;
    m->UmwerterAbfrageSetzen(MUnichtAnfragen.GetInhalt() == "0");
    m->SchmierungSetzen(MitZaehlerschmierung.GetInhalt() == "1");
}

} // namespace supvmod
