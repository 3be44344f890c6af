/*
 * Prints the values of an RMG protocol by reading the value blocks directly, one caption and
 * content pair for each.
 */
#include "plugins/fxlink/u_pd_protrmg.h"

#include "plugins/fxlink/u_pb_protrmg.h"

#include "framework/ustrings.h"

namespace fxlink {

fw::TDruckEintraege TPD_RMGWerte::GetEintraege() {
    fw::TDruckEintraege e;
    // A block of another type, or none, gives an empty print.
    auto* liste = dynamic_cast<TPB_RMGWerteListe*>(Block);
    if (!liste) return e;
    for (const auto& w : liste->Bloecke()) {
        auto z = std::make_unique<fw::TDruckParameter>("");
        z->Bezeichnung = fw::InhaltAlsText(w->Datentyp()) + " " + w->Bezeichnung_().GetInhalt();
        // A hidden unit keeps its stored content, so visibility decides here, not whether a unit
        // is set.
        if (w->Einheit().GetSichtbar()) z->Bezeichnung += fw::LadeString(194) + fw::InhaltAlsText(w->Einheit());
        z->Inhalt = fw::TextFormatiert(195, {fw::InhaltAlsText(w->Spalte()), fw::InhaltAlsText(w->Zeile())});
        e.push_back(std::move(z));
    }
    return e;
}

} // namespace fxlink
