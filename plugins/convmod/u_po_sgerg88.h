#pragma once
// Record 4 "SGerg88": the gas quality per flow direction, its import groups and the component limits.
#include "framework/u_itemtabelle.h"

namespace convmod {

class TPO_SGerg88 : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    explicit TPO_SGerg88(fw::TItemTabelle Items = {});
};

} // namespace convmod
