#include "plugins/basis/u_pb_schalter.h"

#include "plugins/basis/u_texte.h"

#include "framework/upara_JaNein.h"

namespace basis {

TPB_Schalter::TPB_Schalter(int n)
    : fw::TParameterBlock("LEDS_UND_SCHALTER.SCHALTER" + std::to_string(n), TextFormatiert(82, {n}),
                          fw::BearbeitungKeine) {
    const std::string nr = std::to_string(n);
    Existiert = std::make_unique<fw::TJaNeinParameter>(Name + ".EXISTIERT", TextFormatiert(83, {n}), "DisplayService",
                                                       "Schalter" + nr + "Belegt", "Inhalt");
    Existiert->OnInhaltGesetzt = [this](const std::string& t) { ExistiertGeaendert(t); };
    RefString = std::make_unique<fw::TParameter>(Name + ".REFSTRING", TextFormatiert(84, {n}), fw::BearbeitungEdit,
                                                 "DisplayService", "SchalterString" + nr, "Inhalt");
    RefString->SetSichtbar(false);
}

TPB_Schalter::~TPB_Schalter() = default;

fw::TParamListe TPB_Schalter::GetKinder() { return {Existiert.get(), RefString.get()}; }

void TPB_Schalter::ExistiertGeaendert(const std::string& Text_) {
    if (Text_ == "0") RefString->SetSichtbar(false);
    else if (Text_ == "1") RefString->SetSichtbar(true);
}

void TPB_Schalter::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    ExistiertGeaendert(Existiert->GetInhalt());
}

} // namespace basis
