#include "plugins/basis/u_pb_com2.h"

#include "plugins/basis/u_texte.h"

#include "framework/uexportwert.h"
#include "framework/uparameter.h"

namespace basis {

TPB_COM2::TPB_COM2() : fw::TParameterBlock("ALLGEMEIN", Text(221), fw::BearbeitungKeine) {
    SetSichtbar(false);
    Name_ = std::make_unique<fw::TParameter>(Name + ".NAME", Text(222), fw::BearbeitungEdit, "COM2", "Com2Name", "Inhalt");
    Name_->SetSichtbar(false);
    ExpRefCOM2 = std::make_unique<fw::TExportwert>(Text(222), "COM2", "ExpRefCOM2");
    ExpRefCOM2->Kriterien.SetKriterium("Datentyp", "7");
    ExpRefCOM2->Kriterien.SetKriterium("Art", "6");
    ExpRefCOM2->Kriterien.SetKriterium("Prot", "DFUE");
    ExpRefCOM2->Kriterien.WertSetzen("vorhanden", "0");
    ExpRefCOM2->SetBezeichnungsParameter(Name_.get(), "%s");
    ExpRelZeit = std::make_unique<fw::TExportwert>(Text(223), "COM2", "ExpRelZeit");
    ExpRelZeit->Kriterien.SetKriterium("Datentyp", "5");
}

TPB_COM2::~TPB_COM2() = default;

fw::TParamListe TPB_COM2::GetKinder() { return {Name_.get()}; }

void TPB_COM2::Anzeigen(bool Vorhanden) { ExpRefCOM2->Kriterien.WertSetzen("vorhanden", Vorhanden ? "1" : "0"); }

} // namespace basis
