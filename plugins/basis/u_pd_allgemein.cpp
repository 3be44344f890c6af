/*
 * Filters the lines the framework yields for a print block by parameter name; the general settings
 * drop a fixed list of names, and the TCP/IP block uses the same filter.
 */
#include "plugins/basis/u_pd_allgemein.h"

#include <algorithm>

namespace basis {

void ZeilenEntfernen(fw::TDruckEintraege& Eintraege, std::initializer_list<const char*> Schluessel) {
    std::erase_if(Eintraege, [&](const std::unique_ptr<fw::TDruckEintrag>& e) {
        // Entries that are no parameter lines, such as nested blocks, fail the cast and stay in
        // the list.
        const auto* zeile = dynamic_cast<const fw::TDruckParameter*>(e.get());
        return zeile && std::any_of(Schluessel.begin(), Schluessel.end(),
                                    [zeile](const char* s) { return zeile->IstParameter(s); });
    });
}

fw::TDruckEintraege TPD_Allgemein::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    ZeilenEntfernen(eintraege, {"KENNWORT1", "KENNWORT2", "SPECSTRING1", "SPECSTRING2", "SPEC"});
    return eintraege;
}

} // namespace basis
