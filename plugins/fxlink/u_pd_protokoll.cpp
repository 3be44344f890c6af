#include "plugins/fxlink/u_pd_protokoll.h"

#include "framework/u_druckparameter.h"
#include "framework/ustrings.h"

#include <algorithm>

namespace fxlink {

TPD_Protokoll::TPD_Protokoll(const TProtokollArt& Art) : fw::TDruckblock("", true), art_(Art) {}

std::string TPD_Protokoll::GetBezeichnung() {
    const std::string b = fw::TDruckblock::GetBezeichnung();
    return b.empty() ? b : fw::TextFormatiert(art_.Druckkopf, {b});
}

fw::TDruckEintraege TPD_Protokoll::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    std::erase_if(e, [](const std::unique_ptr<fw::TDruckEintrag>& x) {
        const auto* p = dynamic_cast<const fw::TDruckParameter*>(x.get());
        return p && p->IstParameter("BEZEICHNUNG");
    });
    return e;
}

} // namespace fxlink
