#include "plugins/qalink/u_pb_dsfg.h"

#include "plugins/qalink/u_gasqua_layout.h"
#include "plugins/qalink/u_qalink.h"

#include "framework/upara_JaNein.h"
#include "framework/urefparameter.h"

namespace qalink {

TPB_DSfG::TPB_DSfG(const TGasquaLayout& Layout) : TGasquaBlock("DSFG_REFERENZEN", Text(2), fw::BearbeitungKeine) {
    auto* inaktiv = Neu<fw::TJaNeinParameter>(Name + ".INAKTIV", Text(4), "DSfG-Referenzen", "Inaktiv", "Inhalt");
    inaktiv->OnInhaltGesetzt = [this](const std::string&) { InaktivGeaendert(); };
    auto* instanz = Neu<fw::TRefParameter>(Name + ".INSTANZ", Text(3), "DSfG-Referenzen", "InstanzRef", "Inhalt");
    kinder_ = {inaktiv, instanz};
    if (Layout.KomponentenSchalter) {
        auto* k = Neu<fw::TJaNeinParameter>(Name + ".MIT_EINZELKOMPONENTEN", Text(101), "DSfG-Referenzen",
                                            "Einzelkomponenten", "Inhalt");
        k->OnInhaltGesetzt = [this](const std::string&) { EinzelkomponentenGeaendert(); };
        kinder_.push_back(k);
    }
    for (fw::TBasisParam* k : kinder_) k->SetSichtbar(false);
}

bool TPB_DSfG::Aktiv() const {
    fw::TParameter* p = Parameter(".INAKTIV");
    return !p || p->GetInhalt() == "0";
}

bool TPB_DSfG::Einzelkomponenten() const {
    fw::TParameter* p = Parameter(".MIT_EINZELKOMPONENTEN");
    return p && p->GetInhalt() == "1";
}

void TPB_DSfG::InaktivGeaendert() {
    if (auto* m = fw::ModulSchnittstelle<TQaLinkModul>(Modul())) m->SetAktiv(Aktiv());
}

void TPB_DSfG::EinzelkomponentenGeaendert() {
    if (auto* m = fw::ModulSchnittstelle<TQaLinkModul>(Modul())) m->EinzelkomponentenAnbieten();
}

void TPB_DSfG::Aktualisieren() {
    InaktivGeaendert();
    if (Parameter(".MIT_EINZELKOMPONENTEN")) EinzelkomponentenGeaendert();
}

} // namespace qalink
