#include "plugins/basis/u_pb_led.h"

#include "plugins/basis/u_texte.h"

#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"

namespace basis {

TPB_Led::TPB_Led(int n)
    : fw::TParameterBlock("LEDS_UND_SCHALTER.LED" + std::to_string(n), TextFormatiert(80, {n}), fw::BearbeitungKeine) {
    const std::string nr = std::to_string(n);
    Existiert = std::make_unique<fw::TJaNeinParameter>(Name + ".EXISTIERT", TextFormatiert(142, {n}), "DisplayService",
                                                       "Led" + nr + "Belegt", "Inhalt");
    Existiert->OnInhaltGesetzt = [this](const std::string& t) { ExistiertGeaendert(t); };
    RefString = std::make_unique<fw::TParameter>(Name + ".REFSTRING", TextFormatiert(143, {n}), fw::BearbeitungEdit,
                                                 "DisplayService", "LedString" + nr, "Inhalt");
    RefString->SetSichtbar(false);
    Import = std::make_unique<fw::TImportParameter>(Name + ".IMPORT", TextFormatiert(199, {n}), "DisplayService",
                                                    "LedImport" + nr, "Inhalt");
    Import->MoeglicheInhalte = {"Datentyp=5"};
    Import->SetSichtbar(false);
}

TPB_Led::~TPB_Led() = default;

fw::TParamListe TPB_Led::GetKinder() { return {Existiert.get(), RefString.get(), Import.get()}; }

void TPB_Led::ExistiertGeaendert(const std::string& Text_) {
    if (Text_ != "0" && Text_ != "1") return;
    RefString->SetSichtbar(Text_ == "1");
    Import->SetSichtbar(Text_ == "1");
}

void TPB_Led::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    ExistiertGeaendert(Existiert->GetInhalt());
}

} // namespace basis
