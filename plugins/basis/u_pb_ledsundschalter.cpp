#include "plugins/basis/u_pb_ledsundschalter.h"

#include "plugins/basis/u_pb_led.h"
#include "plugins/basis/u_pb_schalter.h"
#include "plugins/basis/u_texte.h"

#include "framework/uparameter.h"

namespace basis {

TPB_LedsUndSchalter::TPB_LedsUndSchalter()
    : fw::TParameterBlock("LEDS_UND_SCHALTER", Text(77), fw::BearbeitungKeine) {
    FernesBedienfeld = std::make_unique<fw::TParameter>(Name + ".FERNES_BEDIENFELD", Text(203), fw::BearbeitungEdit,
                                                        "DisplayService", "FernesBedienfeld", "Inhalt");
    FernesBedienfeld->SetSichtbar(false);
    for (int n = 1; n <= 5; ++n) Schalter[n - 1] = std::make_unique<TPB_Schalter>(n);
    for (int n = 1; n <= 8; ++n) Leds[n - 1] = std::make_unique<TPB_Led>(n);
}

TPB_LedsUndSchalter::~TPB_LedsUndSchalter() = default;

fw::TParamListe TPB_LedsUndSchalter::GetKinder() {
    fw::TParamListe kinder{FernesBedienfeld.get()};
    for (const auto& s : Schalter) kinder.push_back(s.get());
    for (const auto& l : Leds) kinder.push_back(l.get());
    return kinder;
}

bool TPB_LedsUndSchalter::GetZugriffsflag(int Bit) {
    return Bit == fw::ZugriffErweitert || fw::TParameterBlock::GetZugriffsflag(Bit);
}

} // namespace basis
