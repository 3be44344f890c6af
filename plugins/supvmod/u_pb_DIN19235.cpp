#include "u_pb_DIN19235.h"

#include "edition.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

std::string name(int n, const char* s) { return "DINGRUPPE" + std::to_string(n) + s; }
std::string obj(int n) { return "DIN19235" + std::to_string(n); }

} // namespace

TPB_DIN19235::TPB_DIN19235(int Nummer, bool MitFreeze)
    : fw::TParameterBlock("DINGRUPPE" + std::to_string(Nummer), fw::LadeString(161) + std::to_string(Nummer),
                          fw::BearbeitungKeine),
      RefString(name(Nummer, ".REFSTRING"), fw::LadeString(153), fw::BearbeitungEdit, obj(Nummer), "RefString", "Inhalt"),
      MeldeTyp(name(Nummer, ".MELDETYP"), fw::LadeString(162), obj(Nummer), "Meldetyp", "Inhalt"),
      LogbuchNr(name(Nummer, ".LOGBUCHNR"), fw::LadeString(166), fw::BearbeitungEdit, obj(Nummer), "LogbuchNr", "Inhalt"),
      MldAnsteuern(name(Nummer, ".MLD_ANSTEUERN"), fw::LadeString(167), obj(Nummer), "Mld_ansteuern", "Inhalt"),
      AttTyp(name(Nummer, ".ATT_TYP"), fw::LadeString(168), obj(Nummer), "Att_Typ", "Inhalt"),
      AttBei(name(Nummer, ".ATT_BEI"), fw::LadeString(172), obj(Nummer), "Att_Bei", "Inhalt"),
      IFkt(name(Nummer, ".I_FKT"), fw::LadeString(173), obj(Nummer), "I_Fkt", "Inhalt"),
      nummer_(Nummer) {
    SetRegisterseite("&Meldungs-Verarbeitung");
    for (auto* p : GetKinder()) p->HilfeKontext = 10;
    for (int i = 0; i < 3; ++i) MeldeTyp.WertHinzufuegen(std::to_string(i) + "=" + fw::LadeString(163 + i));
    AttTyp.WertHinzufuegen("76=" + fw::LadeString(169));
    AttTyp.WertHinzufuegen("87=" + fw::LadeString(170));
    AttTyp.WertHinzufuegen("72=" + fw::LadeString(171));
    if (MitFreeze) AttTyp.WertHinzufuegen("70=" + fw::LadeString(396));
    for (int i = 0; i < 4; ++i) AttBei.BitHinzufuegen(std::to_string(i) + "=" + fw::LadeString(180 + i));
    for (int i = 0; i < 3; ++i) IFkt.WertHinzufuegen(std::to_string(i) + "=" + fw::LadeString(174 + i));
    constexpr const char* kItems[] = {"Exp_SammelMld", "Exp_GruppenMld", "Exp_GruppeGehalten"};
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_unique<fw::TExportwert>(fw::LadeString(177 + i), obj(Nummer), kItems[i]);
        e->Kriterien.SetKriterium("Datentyp", "4");
        e->Kriterien.SetKriterium("vorhanden", "1");
        e->SetBezeichnungsParameter(&RefString, fw::LadeString(177 + i));
        Exporte.push_back(std::move(e));
    }
}

fw::TParamListe TPB_DIN19235::GetKinder() {
    return {&MeldeTyp, &RefString, &LogbuchNr, &MldAnsteuern, &AttTyp, &AttBei, &IFkt};
}

std::string TPB_DIN19235::GetBezeichnung() {
    std::string n = OhneFuehrendeLeerzeichen(RefString.GetInhalt());
    if (n.empty()) n = fw::LadeString(161) + std::to_string(nummer_);
    if (RefString.GetInhalt() != n) RefString.SetInhaltDirekt(n);
    return n;
}

void TPB_DIN19235::Aktualisieren() {
    if (LogbuchNr.GetInhalt().size() < 4) LogbuchNr.SetInhalt("2000");
}

void TPB_DIN19235::ExporteAnbieten(bool Wert) {
    for (auto& e : Exporte) e->Kriterien.SetKriterium("vorhanden", Wert ? "1" : "0");
}

TPB_DINGruppen::TPB_DINGruppen(int Anzahl, bool MitFreeze)
    : fw::TParameterBlock("DIN19235", fw::LadeString(160), fw::BearbeitungKeine) {
    SetRegisterseite("&Meldungs-Verarbeitung");
    HilfeKontext = 10;
    for (int n = 1; n <= Anzahl; ++n) gruppen_.push_back(std::make_unique<TPB_DIN19235>(n, MitFreeze));
}

fw::TParamListe TPB_DINGruppen::GetKinder() {
    fw::TParamListe l;
    for (auto& g : gruppen_) l.push_back(g.get());
    return l;
}

TPB_DIN19235* TPB_DINGruppen::Gruppe(int Nummer) {
    return Nummer >= 1 && Nummer <= static_cast<int>(gruppen_.size()) ? gruppen_[Nummer - 1].get() : nullptr;
}

void TPB_DINGruppen::Aktualisieren() {
    for (auto& g : gruppen_) g->Aktualisieren();
    for (auto& g : gruppen_) g->GetBezeichnung();
}

void TPB_DINGruppen::ExporteAnbieten(bool Wert) {
    for (auto& g : gruppen_) g->ExporteAnbieten(Wert);
}

fw::TStringListe TPB_DINGruppen::NamenListe() {
    fw::TStringListe l;
    for (auto& g : gruppen_) l.push_back(g->GetBezeichnung());
    return l;
}

} // namespace supvmod
