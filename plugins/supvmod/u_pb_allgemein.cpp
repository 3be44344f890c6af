#include "u_pb_allgemein.h"

#include "u_umw_betrieblich.h"

#include "framework/ustrings.h"

namespace supvmod {

TPB_Allgemein::TPB_Allgemein()
    : fw::TParameterBlock("ALLGEMEIN", fw::LadeString(240), fw::BearbeitungKeine),
      LedAnsteuern("ALLGEMEIN.LED_ANSTEUERN", fw::LadeString(241), "Allgemein", "LED_ansteuern", "Inhalt"),
      Haltezeit("ALLGEMEIN.HALTEZEIT", fw::LadeString(242), 30, fw::BearbeitungEdit, "Allgemein", "Haltezeit", "Inhalt"),
      ISchalter("ALLGEMEIN.IMP_I_SCHALTER", fw::LadeString(243), "Allgemein", "Imp_I_Schalter", "Inhalt"),
      Quittung("ALLGEMEIN.IMP_QUITTUNG", fw::LadeString(244), "Allgemein", "Imp_Quittung", "Inhalt"),
      MelderQuittung("ALLGEMEIN.IMP_MELDERQUITTUNG", fw::LadeString(245), "Allgemein", "Imp_MelderQuittung", "Inhalt"),
      ErweiterteFunkt("ALLGEMEIN.ERWEITERTE_FUNKT", fw::LadeString(295), "Allgemein", "ErweiterteFunkt", "Inhalt"),
      StdMeldungsverarbeitung("ALLGEMEIN.STD_MELDUNGSVERARBEITUNG", fw::LadeString(311), "Allgemein",
                              "StandardMeldungsverarbeitung", "Inhalt") {
    SetRegisterseite(fw::LadeString(159));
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
        auto e = std::make_unique<fw::TExportwert>(fw::LadeString(dp.Text), "Allgemein", dp.Item);
        const bool logbuch = std::string_view(dp.Item) == "Exp_Logbuch";
        e->Kriterien.SetKriterium("Datentyp", logbuch ? "7" : "4");
        if (logbuch) e->Kriterien.SetKriterium("Art", "1");
        Exporte.push_back(std::move(e));
    }
    ErweiterteFunkt.SetSichtbar(false);
    ErweiterteFunkt.OnInhaltGesetzt = [](const std::string& t) {
        if (auto* m = Modul()) m->ErweiterteFunktionenSetzen(t == "1");
    };
    StdMeldungsverarbeitung.WertHinzufuegen("0=" + fw::LadeString(312));
    StdMeldungsverarbeitung.WertHinzufuegen("1=" + fw::LadeString(313));
}

fw::TParamListe TPB_Allgemein::GetKinder() {
    return {&LedAnsteuern, &Haltezeit, &ISchalter, &Quittung, &MelderQuittung, &ErweiterteFunkt,
            &StdMeldungsverarbeitung};
}

void TPB_Allgemein::Aktualisieren() {
    if (auto* m = Modul()) m->ErweiterteFunktionenSetzen(ErweiterteFunkt.GetInhalt() == "1");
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
    for (auto* p : GetKinder()) p->SetSichtbar(false);
    MUnichtAnfragen.OnInhaltGesetzt = [](const std::string& t) {
        if (auto* m = Modul()) m->UmwerterAbfrageSetzen(t == "0");
    };
}

fw::TParamListe TPB_DSfG::GetKinder() {
    return {&Instanz, &MUnichtAnfragen, &DSfGNachIKV, &MitZaehlerschmierung, &DSfGNachIKVBXK};
}

void TPB_DSfG::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    if (auto* m = Modul()) m->UmwerterAbfrageSetzen(MUnichtAnfragen.GetInhalt() == "0");
}

} // namespace supvmod
