#include "u_pb_schlepp.h"

#include "u_intervalle.h"

#include "u_pd_meldungen.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

std::string obj(int n) { return "Schleppzeiger" + std::to_string(n); }
std::string name(int n, const char* s) { return "SCHLEPPZEIGER" + std::to_string(n) + s; }

} // namespace

TPB_SchleppAllgemein::TPB_SchleppAllgemein()
    : fw::TParameterBlock("SCHLEPPZEIGER_ALLGEMEIN", fw::LadeString(404), fw::BearbeitungKeine),
      Ruecksetzen("SCHLEPPZEIGER_ALLGEMEIN.SCHLEPP_RUECKSETZEN", fw::LadeString(405), "Allgemein", "SchleppRuecksetzen",
                  "Inhalt") {
    SetRegisterseite(fw::LadeString(150));
    Ruecksetzen.HilfeKontext = 14;
}

TPB_Schlepp::TPB_Schlepp(int Nummer, bool MitTyp)
    : fw::TParameterBlock(name(Nummer, ""), fw::LadeString(152) + std::to_string(Nummer), fw::BearbeitungKeine),
      RefString(name(Nummer, ".RefString"), fw::LadeString(153), fw::BearbeitungEdit, obj(Nummer), "RefString", "Inhalt"),
      Quelle(name(Nummer, ".QUELLE"), fw::LadeString(154), obj(Nummer), "Quelle", "Inhalt"),
      AnzNachStellen(name(Nummer, ".AnzNachStellen"), fw::LadeString(283), fw::BearbeitungEdit, obj(Nummer),
                     "AnzNachStellen", "Inhalt"),
      IsCounter(name(Nummer, ".IS_COUNTER"), fw::LadeString(398), obj(Nummer), MitTyp ? "IsCounter" : "", "Inhalt"),
      ResetTrigger(name(Nummer, ".RESET_TRIGGER"), fw::LadeString(401), obj(Nummer), MitTyp ? "ResetTrigger" : "",
                   "Inhalt"),
      nummer_(Nummer), mitTyp_(MitTyp) {
    SetRegisterseite(fw::LadeString(150));
    for (auto* p : std::initializer_list<fw::TBasisParam*>{&RefString, &Quelle, &AnzNachStellen, &IsCounter, &ResetTrigger})
        p->HilfeKontext = 14;
    Quelle.MoeglicheInhalte = {"Datentyp=3"};
    if (!MitTyp) return;
    IsCounter.WertHinzufuegen("0=" + fw::LadeString(399));
    IsCounter.WertHinzufuegen("1=" + fw::LadeString(400));
    PeriodenFuellen(ResetTrigger, true);
    IsCounter.OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
        IsCounter.UngueltigPruefen(t, abgelehnt);
        // Only a type the item will really take drops the source.
        if (!abgelehnt && IsCounter.InhaltNachSetzen(t) != IsCounter.GetInhalt()) Quelle.SetInhalt("0.0.0");
    };
    IsCounter.OnInhaltGesetzt = [this](const std::string&) { typRegel(); };
    Quelle.OnInhaltGesetzt = [this](const std::string&) { exportRegel(); };
    const std::string eigene = fw::LadeString(152) + std::to_string(Nummer);
    ExportAnlegen(Exporte, fw::TextFormatiert(402, {eigene}), obj(Nummer), "ExpMin", 3, &RefString, fw::LadeString(402));
    ExportAnlegen(Exporte, fw::TextFormatiert(403, {eigene}), obj(Nummer), "ExpMax", 3, &RefString, fw::LadeString(403));
}

fw::TParamListe TPB_Schlepp::GetKinder() {
    if (!mitTyp_) return {&RefString, &Quelle, &AnzNachStellen};
    return {&RefString, &IsCounter, &Quelle, &AnzNachStellen, &ResetTrigger};
}

std::string TPB_Schlepp::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::LadeString(152) + std::to_string(nummer_));
}

void TPB_Schlepp::typRegel() {
    const bool zaehler = IsCounter.GetInhalt() == "1";
    Quelle.MoeglicheInhalte = {zaehler ? "Datentyp=1" : "Datentyp=3"};
    Quelle.SetDPTyp(zaehler ? "1" : "3");
    AnzNachStellen.SetSichtbar(!zaehler);
}

void TPB_Schlepp::exportRegel() {
    const int u = Quelle.HatItem() ? Quelle.GetImportEinheit() : 0;
    for (auto& e : Exporte) {
        e->SetEinheit(u);
        e->Kriterien.SetKriterium("Einheit", std::to_string(u));
    }
    VorhandenSetzen(Exporte, Quelle.IstVerknuepft());
}

void TPB_Schlepp::Aktualisieren() {
    if (AnzNachStellen.GetInhalt() == "0") AnzNachStellen.SetInhalt("8");
    if (!mitTyp_) return;
    typRegel();
    exportRegel();
}

std::string TPD_AlleSchleppzeiger::GetBezeichnung() { return fw::LadeString(323); }

fw::TDruckEintraege TPD_AlleSchleppzeiger::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    DruckbareAnhaengen<TPD_Schleppzeiger>(e, 32);
    return e;
}

bool TPD_Schleppzeiger::IstDruckbar() {
    auto* s = dynamic_cast<TPB_Schlepp*>(Block);
    return s && s->Quelle.IstVerknuepft();
}

fw::TDruckEintraege TPD_Schleppzeiger::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "RefString");
    return e;
}

} // namespace supvmod
