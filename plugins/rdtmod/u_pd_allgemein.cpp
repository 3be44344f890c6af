/*
 * Allows printing only for an active TPB_Allgemein; a null or different block fails the cast.
 */
#include "plugins/rdtmod/u_pd_allgemein.h"

#include "plugins/rdtmod/u_pb_allgemein.h"

namespace rdtmod {

bool TPD_Allgemein::IstDruckbar() {
    auto* block = dynamic_cast<TPB_Allgemein*>(Block);
    return block && block->IstAktiv();
}

} // namespace rdtmod
