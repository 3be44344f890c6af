/*
 * Narrows what the framework prints for a block: one override filters the entry list the base
 * class built, the other decides by a dynamic cast and a link test whether the block is printed.
 */
#include "plugins/qasim/u_pd_gbh.h"

#include "plugins/qasim/u_qasimmodul.h"

#include "framework/u_druckparameter.h"
#include "framework/uimportpara.h"

#include <algorithm>

namespace qasim {

fw::TDruckEintraege TPD_GBH::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // Entries that are no parameters give a null cast and stay in the list.
    std::erase_if(e, [](const std::unique_ptr<fw::TDruckEintrag>& x) {
        auto* p = dynamic_cast<fw::TDruckParameter*>(x.get());
        return p && p->IstParameter("NAME");
    });
    return e;
}

bool TPD_GBH::IstDruckbar() {
    auto* b = dynamic_cast<TPB_Allgemein*>(Block);
    if (!b) return false;
    auto* ordnr = dynamic_cast<fw::TImportParameter*>(b->Parameter(".IMP_ORDNR"));
    return ordnr && ordnr->IstVerknuepft();
}

} // namespace qasim
