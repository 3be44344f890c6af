/*
 * A source prints when its attached block is a TPB_Gasqua that is not switched off; with no block,
 * or one of another type, it does not.
 */
#include "plugins/qalink/u_pd_gbh.h"

#include "plugins/qalink/u_pb_gasqua.h"

namespace qalink {

bool TPD_GBH::IstDruckbar() {
    auto* b = dynamic_cast<TPB_Gasqua*>(Block);
    return b && !b->Abgeschaltet;
}

} // namespace qalink
