/*
 * Decides whether the general block is printed and removes entries that do not belong on paper.
 */
#include "plugins/orifmod/u_pd_druck.h"

#include "plugins/convmod/u_pd_umwertung.h"
#include "plugins/orifmod/u_pb_archiv.h"

namespace orifmod {

TPD_Allgemein::TPD_Allgemein() : fw::TDruckblock("ALLGEMEIN", true) {}

// A block of another type, or none, is not printed.
bool TPD_Allgemein::IstDruckbar() {
    auto* a = dynamic_cast<TPB_Archiv*>(Block);
    return a && a->IstAktiv();
}

fw::TDruckEintraege TPD_Allgemein::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // The predicate picks out the archive-name blocks by type.
    convmod::SchalterUndBloeckeEntfernen(e, [](const fw::TBasisParam& b) {
        return dynamic_cast<const TPB_Archivnamen*>(&b) != nullptr;
    });
    return e;
}

} // namespace orifmod
