/*
 * Shapes the printout of one protocol out of the general print block: the caption is set into the
 * kind's heading, the line with the name drops out, and the value list is replaced by a block with
 * one line per value.
 */
#include "plugins/fxlink/u_pd_protokoll.h"

#include "plugins/fxlink/u_pb_protrmg.h"
#include "plugins/fxlink/u_pd_protrmg.h"

#include "framework/u_druckparameter.h"
#include "framework/ustrings.h"


namespace fxlink {

TPD_Protokoll::TPD_Protokoll(const TProtokollArt& Art) : fw::TDruckblock("", true), art_(Art) {}

std::string TPD_Protokoll::GetBezeichnung() {
    const std::string b = fw::TDruckblock::GetBezeichnung();
    // An empty caption stays empty, so no heading is printed around a missing name.
    return b.empty() ? b : fw::TextFormatiert(art_.Druckkopf, {b});
}

fw::TDruckEintraege TPD_Protokoll::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "BEZEICHNUNG");
    // The value list prints as its lines of values.
    for (auto& x : e)
        if (auto* b = dynamic_cast<fw::TDruckblock*>(x.get()))
            if (auto* liste = dynamic_cast<TPB_RMGWerteListe*>(b->Block)) {
                auto w = std::make_unique<TPD_RMGWerte>();
                w->SetBlock(liste);
                // The new block takes the old one's place, so the order of the lines is kept; the
                // assignment frees the old print block, not the list it pointed to.
                x = std::move(w);
            }
    return e;
}

} // namespace fxlink
