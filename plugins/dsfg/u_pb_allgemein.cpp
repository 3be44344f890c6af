#include "plugins/dsfg/u_pb_allgemein.h"

#include "plugins/dsfg/edition.h"

#include "framework/upara_JaNein.h"
#include "framework/urefparameter.h"

namespace dsfg {

TPB_Allgemein::TPB_Allgemein(bool MitSchalter, std::function<void(bool)> Zeigen)
    : fw::TParameterBlock("ALLGEMEIN", Text(66), fw::BearbeitungKeine), zeigen_(std::move(Zeigen)) {
    referenz_ = std::make_unique<fw::TRefParameter>(Name + ".DSFG_REFERENZ", Text(67), "Allgemein", "DSfGReferenz",
                                                    "Inhalt");
    referenz_->SetSichtbar(false);
    if (MitSchalter) {
        keineExternen_ = std::make_unique<fw::TJaNeinParameter>(Name + ".KEINE_EXTERNEN_AUFTRAEGE",
                                                                Text(S_KeineRepraesentation), "Allgemein",
                                                                "KeineExternenAuftraege", "Inhalt");
        keineExternen_->SetSichtbar(false);
        keineExternen_->OnInhaltGesetzt = [this](const std::string& t) { KeineExternenGesetzt(t); };
    }
    for (auto [s, item] : {std::pair{69, "ExpDatensendung"}, std::pair{70, "ExpDatenempfang"}}) {
        exporte_.push_back(std::make_unique<fw::TExportwert>(Text(s), "Allgemein", item));
        exporte_.back()->Kriterien.SetKriterium("Datentyp", "5");
    }
}

TPB_Allgemein::~TPB_Allgemein() = default;

fw::TParamListe TPB_Allgemein::GetKinder() {
    fw::TParamListe l{referenz_.get()};
    if (keineExternen_) l.push_back(keineExternen_.get());
    return l;
}

void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    if (keineExternen_) KeineExternenGesetzt(keineExternen_->GetInhalt());
}

void TPB_Allgemein::KeineExternenGesetzt(const std::string& Inhalt) {
    if (zeigen_) zeigen_(Inhalt == "0");
}

} // namespace dsfg
