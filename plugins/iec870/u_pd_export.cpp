/*
 * Prints one information object under its own name: the name goes into the caption through text
 * 17, so its parameter is dropped from the entries. An empty name stays empty instead of being
 * formatted.
 */
#include "plugins/iec870/u_pd_export.h"

#include "plugins/iec870/u_texte.h"

#include "framework/u_druckparameter.h"

namespace iec870 {

std::string TPD_Export::GetBezeichnung() {
    const std::string text = fw::TDruckblock::GetBezeichnung();
    return text.empty() ? text : TextFormatiert(17, {text});
}

fw::TDruckEintraege TPD_Export::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    std::erase_if(eintraege, [](const std::unique_ptr<fw::TDruckEintrag>& e) {
        const auto* zeile = dynamic_cast<const fw::TDruckParameter*>(e.get());
        return zeile && zeile->IstParameter("BEZEICHNUNG");
    });
    return eintraege;
}

} // namespace iec870
