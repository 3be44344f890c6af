#pragma once
// Record 4 "SGerg88": the gas quality per flow direction, its import groups and the component limits.
#include "framework/u_itemtabelle.h"

namespace convmod {

struct TConvmodEdition;

class TPO_SGerg88 : public fw::TPO_Datensatz {
public:
    // The edition's items (empty: the newest edition's).
    // Items: the table of another family; empty: the edition's.
    explicit TPO_SGerg88(const TConvmodEdition& Edition, fw::TItemTabelle Items = {});
};

} // namespace convmod
