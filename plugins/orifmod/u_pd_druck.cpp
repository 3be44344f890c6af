#include "plugins/orifmod/u_pd_druck.h"

#include "plugins/convmod/u_pd_umwertung.h"
#include "plugins/orifmod/u_pb_archiv.h"
#include "plugins/orifmod/u_pb_umwertung.h"

#include "framework/u_druckparameter.h"

#include <algorithm>

namespace orifmod {

TPD_Allgemein::TPD_Allgemein() : fw::TDruckblock("ALLGEMEIN", true) {}

bool TPD_Allgemein::IstDruckbar() {
    auto* a = dynamic_cast<TPB_Archiv*>(Block);
    return a && a->IstAktiv();
}

fw::TDruckEintraege TPD_Allgemein::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    std::erase_if(e, [](const std::unique_ptr<fw::TDruckEintrag>& x) {
        if (auto* p = dynamic_cast<fw::TDruckParameter*>(x.get())) return p->IstParameter("UMWERTUNG_AKTIV");
        auto* b = dynamic_cast<fw::TDruckblock*>(x.get());
        return b && dynamic_cast<TPB_Archivnamen*>(b->Block);
    });
    return e;
}

TPD_Umwertung::TPD_Umwertung() : fw::TDruckblock("UMWERTUNG", true) {}

fw::TDruckEintraege TPD_Umwertung::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    std::erase_if(e, [](const std::unique_ptr<fw::TDruckEintrag>& x) {
        auto* b = dynamic_cast<fw::TDruckblock*>(x.get());
        return b && dynamic_cast<TPB_Gasbeschaffenheit*>(b->Block);
    });
    std::string strategie;
    fw::TDruckParameter s("UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE");
    if (s.Parameter && s.Parameter->GetSichtbar()) strategie = s.GetInhalt();
    auto werte =
        std::make_unique<convmod::TPD_GBHWerte>("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE", std::move(strategie), 262);
    if (werte->IstDruckbar()) e.push_back(std::move(werte));
    return e;
}

} // namespace orifmod
